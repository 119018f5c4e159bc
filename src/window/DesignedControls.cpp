#include "DesignedControls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "ExplanationLabel.h"
#include "QuadroControl.h"
#include "QtConversions.h"
#include "TextBox.h"

namespace {

// Holds a hidden line edit's new type back until it is shown. A line edit lays its text out
// in every type it is given, and a size of a face not seen before is loaded for that: before the
// window opens, the text box and the speed box are given their type at the designed size and
// then at the size the layout scales it to, and only the last is ever shown.
class TypeWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        auto* caixa = static_cast<QWidget*>(objeto);
        if (evento->type() == QEvent::FontChange && !caixa->isVisible()) {
            pendente_ = true;
            return true;
        }
        if (evento->type() == QEvent::Show && pendente_) {
            pendente_ = false;
            QEvent mudou(QEvent::FontChange);
            QCoreApplication::sendEvent(caixa, &mudou);
        }
        return false;
    }

private:
    bool pendente_ = false;
};

void SetTypeWhenShown(QLineEdit* caixa)
{
    if (caixa)
        caixa->installEventFilter(new TypeWhenShown(caixa));
}

}  // namespace

void SetBackground(QWidget* alvo, const QColor& cor)
{
    if (qobject_cast<QPushButton*>(alvo)) {
        // The style shades its own button face; a plain face shows the colour as asked.
        alvo->setStyleSheet(QString("QPushButton { background-color: %1; border: 1px solid palette(dark);"
                                    " border-radius: 2px; }"
                                    " QPushButton:focus { border: 2px solid palette(highlight); }"
                                    " QPushButton:pressed { background-color: %2; }")
                                .arg(cor.name(), cor.darker(115).name()));
        return;
    }
    QPalette paleta = alvo->palette();
    for (QPalette::ColorRole papel : {QPalette::Window, QPalette::Base, QPalette::Button, alvo->backgroundRole()})
        paleta.setColor(papel, cor);
    alvo->setPalette(paleta);
    alvo->setAutoFillBackground(true);
}

namespace {

std::optional<Texto> NameFor(Controle controle)
{
    for (const auto& [c, nome] : kNames)
        if (c == controle)
            return nome;
    return std::nullopt;
}

QWidget* Make(const DesignedControl& d, QWidget* janela)
{
    const QString texto = d.texto ? ToQString(*d.texto) : QString();
    switch (d.controle) {
    case Controle::chkPausado:
    case Controle::chkExplicar:
    case Controle::chkAdivinhar:
    case Controle::chkContraste:
        return new QCheckBox(texto, janela);
    case Controle::txtOrdem: {
        auto* caixa = new TextBox(janela);
        caixa->setText(texto);
        SetTypeWhenShown(caixa);
        return caixa;
    }
    case Controle::lblOrdem:
    case Controle::Label1:
        return new QLabel(texto, janela);
    case Controle::lblPasso: {
        auto* rotulo = new QLabel(texto, janela);
        rotulo->setAlignment(Qt::AlignCenter);
        return rotulo;
    }
    case Controle::spnVelocidade: {
        auto* velocidade = new QSpinBox(janela);
        velocidade->setSuffix(ToQString(Texto::PassosPorSegundo));
        velocidade->setAlignment(Qt::AlignRight);
        SetTypeWhenShown(velocidade->findChild<QLineEdit*>());
        QObject::connect(velocidade, &QSpinBox::valueChanged, velocidade, [velocidade](int valor) {
            velocidade->setSuffix(ToQString(valor == 1 ? Texto::UmPassoPorSegundo : Texto::PassosPorSegundo));
        });
        return velocidade;
    }
    case Controle::lblExplicacao: {
        auto* rotulo = new ExplanationLabel(texto, janela);
        rotulo->setWordWrap(true);
        rotulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return rotulo;
    }
    case Controle::sldPasso: {
        auto* posicao = new QSlider(Qt::Horizontal, janela);
        posicao->setPageStep(10);
        return posicao;
    }
    case Controle::picQuadro:
        return new QuadroControl(janela);
    default: {
        auto* botao = new QPushButton(texto, janela);
        // Enter presses the focused button, as Space does.
        botao->setAutoDefault(true);
        return botao;
    }
    }
}

}  // namespace

QWidget* CreateControl(const DesignedControl& d, QWidget* janela)
{
    QWidget* controle = Make(d, janela);
    if (const std::optional<Texto> nome = NameFor(d.controle))
        controle->setAccessibleName(ToQString(*nome));
    std::optional<Texto> dica = d.dica;
    for (const auto& [c, texto] : kTips)
        if (c == d.controle)
            dica = texto;
    if (dica)
        controle->setAccessibleDescription(ToQString(*dica));
    return controle;
}

void NameLabelForReaders(Controle controle, QWidget* rotulo, const QString& texto)
{
    if (const std::optional<Texto> nome = NameFor(controle))
        rotulo->setAccessibleName(texto.isEmpty() ? ToQString(*nome) : QString());
}
