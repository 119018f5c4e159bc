#include "FormWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <optional>

#include "QuadroControl.h"
#include "DesignedControls.h"
#include "FontFaces.h"
#include "ScaledStyle.h"
#include "TextBox.h"
#include "MouseReveal.h"
#include "WindowKeys.h"
#include "QtConversions.h"

namespace {

constexpr int kDesignedClientWidth = 6390, kDesignedClientHeight = 6885;


// The desktop scheme's caption-bar text colour: the text drawn over a highlight.
QColor CaptionTextColour()
{
    return QApplication::palette().color(QPalette::Active, QPalette::HighlightedText);
}

}  // namespace

FormWindow::FormWindow()
{
    InstallFontSubstitutes();
    setWindowTitle(ToQString(Texto::TituloDaJanela));
    setAttribute(Qt::WA_OpaquePaintEvent);
    CreateControls();
    // After the controls, each of which has its own type: the text box and the speed box would
    // otherwise lay their text out in this one first, loading a size of a face nothing shows.
    setFont(ProgramFont("Times New Roman", 8.25));
    BindEvents();

    const QPointF tpp = TwipsPerPixel();
    SetClientSize(QSize(qRound(kDesignedClientWidth / tpp.x()), qRound(kDesignedClientHeight / tpp.y())));
    canvas_.Fill(CaptionTextColour());
}

FormWindow::~FormWindow()
{
    // The base class still moves the focus while it takes the controls down.
    disconnect(aoMudarFoco_);
}

void FormWindow::CreateControls()
{
    estilo_ = new ScaledStyle;
    estilo_->setParent(this);
    const QPointF tpp = TwipsPerPixel();
    for (const DesignedControl& d : kDesign) {
        QWidget* controle = CreateControl(d, this);
        controle->setFont(ProgramFont(d.face, d.pontos));
        controle->setGeometry(qRound(d.left / tpp.x()), qRound(d.top / tpp.y()), qRound(d.width / tpp.x()),
                              qRound(d.height / tpp.y()));
        if (d.dica)
            controle->setToolTip(ToQString(*d.dica));
        controles_[static_cast<std::size_t>(d.controle)] = controle;
    }
    for (const auto& [controle, dica] : kTips)
        Control(controle)->setToolTip(ToQString(dica));
    static_cast<QuadroControl*>(Control(Controle::picQuadro))->SetSource([this] {
        return eventos_ ? eventos_->QuadroMostrado() : QuadroNaTela{};
    });
    for (Controle controle : kIndicators)
        Control(controle)->setStyle(estilo_);
    SetControlBackground(Controle::lblOrdem, CaptionTextColour());
    SetControlBackground(Controle::Label1, CaptionTextColour());
    SetControlBackground(Controle::chkPausado, Qt::white);
    SetControlBackground(Controle::chkExplicar, Qt::white);
    SetControlBackground(Controle::chkAdivinhar, Qt::white);
    SetControlBackground(Controle::chkContraste, Qt::white);
    for (std::size_t i = 1; i < std::size(kTabOrder); ++i)
        setTabOrder(Control(kTabOrder[i - 1]), Control(kTabOrder[i]));
    revelar_ = new MouseReveal(this, std::vector<QWidget*>(controles_.begin(), controles_.end()));
}

void FormWindow::BindEvents()
{
    auto aoClicar = [this](Controle botao, void (FormEvents::*handler)()) {
        connect(static_cast<QPushButton*>(Control(botao)), &QPushButton::clicked, this,
                [this, handler] { Raise([handler](FormEvents& e) { (e.*handler)(); }); });
    };
    aoClicar(Controle::cmdIniciar, &FormEvents::cmdIniciar_Click);
    aoClicar(Controle::cmdContinua, &FormEvents::cmdContinua_Click);
    aoClicar(Controle::cmdFechar, &FormEvents::cmdFechar_Click);
    aoClicar(Controle::cmdAnterior, &FormEvents::cmdAnterior_Click);
    aoClicar(Controle::cmdReproduzir, &FormEvents::cmdReproduzir_Click);
    aoClicar(Controle::cmdInicio, &FormEvents::cmdInicio_Click);
    aoClicar(Controle::cmdFim, &FormEvents::cmdFim_Click);
    aoClicar(Controle::cmdExportar, &FormEvents::cmdExportar_Click);
    // Only what the user does: the program's own changes block these signals.
    connect(CheckBox(), &QCheckBox::clicked, this, [this] { Raise([](FormEvents& e) { e.chkPausado_Click(); }); });
    connect(static_cast<QCheckBox*>(Control(Controle::chkExplicar)), &QCheckBox::clicked, this,
            [this] { Raise([](FormEvents& e) { e.chkExplicar_Click(); }); });
    connect(static_cast<QCheckBox*>(Control(Controle::chkAdivinhar)), &QCheckBox::clicked, this,
            [this] { Raise([](FormEvents& e) { e.chkAdivinhar_Click(); }); });
    connect(static_cast<QCheckBox*>(Control(Controle::chkContraste)), &QCheckBox::clicked, this,
            [this] { Raise([](FormEvents& e) { e.chkContraste_Click(); }); });
    aoClicar(Controle::cmdConferir, &FormEvents::cmdConferir_Click);
    connect(static_cast<QSlider*>(Control(Controle::sldPasso)), &QSlider::valueChanged, this,
            [this](int valor) { Raise([valor](FormEvents& e) { e.sldPasso_Change(valor); }); });
    connect(static_cast<QSpinBox*>(Control(Controle::spnVelocidade)), &QSpinBox::valueChanged, this,
            [this](int valor) { Raise([valor](FormEvents& e) { e.spnVelocidade_Change(valor); }); });
    aoClicar(Controle::cmdApresentar, &FormEvents::cmdApresentar_Click);
    relogio_.setTimerType(Qt::PreciseTimer);
    connect(&relogio_, &QTimer::timeout, this, [this] { Raise([](FormEvents& e) { e.tmrReproducao_Timer(); }); });
    OrderBox()->SetKeyPressHandler(
        [this](std::int16_t& KeyAscii) { Raise([&](FormEvents& e) { e.txtOrdem_KeyPress(KeyAscii); }); });
    aoMudarFoco_ = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget*, QWidget* agora) { OnFocusChanged(agora); });
    for (QWidget* controle : controles_)
        controle->installEventFilter(this);
}

void FormWindow::SetTimerInterval(int milissegundos)
{
    if (milissegundos <= 0)
        relogio_.stop();
    else
        relogio_.start(milissegundos);
}

void FormWindow::OnFocusChanged(QWidget* agora)
{
    // No focus, or a focus in another window (a message box, a popup, another program) is a
    // change of activation, not a move between this window's controls.
    if (!agora || agora->window() != this)
        return;
    if (agora == OrderBox()) {
        validacaoPendente_ = false;
        if (!caixaComFoco_) {
            caixaComFoco_ = true;
            Raise([](FormEvents& e) { e.txtOrdem_GotFocus(); });
        }
        return;
    }
    if (caixaComFoco_) {
        caixaComFoco_ = false;
        validacaoPendente_ = true;
    }
    // Closing needs no valid order: the text is judged when the focus goes on from "Fechar"
    // to another control, not on the way to it.
    if (validacaoPendente_ && agora != Control(Controle::cmdFechar)) {
        validacaoPendente_ = false;
        Raise([](FormEvents& e) { e.txtOrdem_LostFocus(); });
    }
}

void FormWindow::SetVisibility(Controle controle, Visibilidade visibilidade)
{
    revelar_->SetRevealed(Control(controle), visibilidade == Visibilidade::AoMoverORato);
    if (visibilidade != Visibilidade::AoMoverORato)
        Control(controle)->setVisible(visibilidade == Visibilidade::Visivel);
}

void FormWindow::mouseMoveEvent(QMouseEvent* evento)
{
    revelar_->Moved();
    QWidget::mouseMoveEvent(evento);
}

bool FormWindow::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseMove)
        revelar_->Moved();
    // F11 and Escape reach the program from the order box too.
    if (evento->type() == QEvent::KeyPress && objeto == OrderBox()) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_F11 || tecla == Qt::Key_Escape) {
            Raise([&](FormEvents& e) { e.Form_KeyDown(tecla == Qt::Key_F11 ? Tecla::Apresentar : Tecla::Sair, false); });
            return true;
        }
    }
    QWidget* quadro = Control(Controle::picQuadro);
    if (evento->type() == QEvent::KeyPress && objeto == quadro && HandBoardKey(*static_cast<QKeyEvent*>(evento)))
        return true;
    if (evento->type() == QEvent::KeyPress && objeto != OrderBox() && HandSteppingKey(objeto, *static_cast<QKeyEvent*>(evento)))
        return true;
    // A press first moves the focus to the control it lands on. When leaving the order box
    // failed and the focus went back there, the press has been answered already: letting it
    // through would leave the button held down or tick the box behind the error message.
    const bool pressao = evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick;
    if (pressao && objeto != OrderBox() && focusWidget() == OrderBox())
        return true;
    if (evento->type() == QEvent::MouseButtonPress && objeto == quadro && pontoEmUnidades_) {
        const auto& clique = *static_cast<QMouseEvent*>(evento);
        if (clique.button() == Qt::LeftButton) {
            const QPointF u = pontoEmUnidades_(quadro->mapTo(this, clique.position()));
            Raise([&](FormEvents& e) { e.picQuadro_MouseDown(float(u.x()), float(u.y())); });
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void FormWindow::Served()
{
    static_cast<QuadroControl*>(Control(Controle::picQuadro))->Atualiza();
}

bool FormWindow::HandBoardKey(const QKeyEvent& tecla)
{
    const std::optional<TeclaDoQuadro> t = BoardKey(tecla.key());
    if (!t || (tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const int digito = *t == TeclaDoQuadro::Digito ? tecla.key() - Qt::Key_0 : 0;
    bool usada = false;
    Raise([&](FormEvents& e) { usada = e.picQuadro_KeyDown(*t, digito); });
    return usada;
}

bool FormWindow::HandSteppingKey(QObject* objeto, const QKeyEvent& tecla)
{
    const std::optional<Tecla> passo = SteppingKey(tecla.key());
    if (!passo || (tecla.modifiers() & (Qt::AltModifier | Qt::MetaModifier)))
        return false;
    // Space keeps pressing the focused button or ticking the focused box, as everywhere.
    if (*passo == Tecla::Espaco && (qobject_cast<QPushButton*>(objeto) || qobject_cast<QCheckBox*>(objeto)))
        return false;
    const bool controle = tecla.modifiers() & Qt::ControlModifier;
    Raise([&](FormEvents& e) { e.Form_KeyDown(*passo, controle); });
    return true;
}

void FormWindow::LoadAndShow()
{
    Raise([](FormEvents& e) { e.Form_Load(); });
    if (terminando_)
        return;
    carregada_ = true;
    tamanhoDesenhado_ = size();
    OrderBox()->setFocus(Qt::OtherFocusReason);
    show();
    activateWindow();
}

void FormWindow::SetControlBackground(Controle controle, const QColor& cor)
{
    SetBackground(Control(controle), cor);
}

QWidget* FormWindow::Control(Controle controle) const
{
    return controles_[static_cast<std::size_t>(controle)];
}

TextBox* FormWindow::OrderBox() const
{
    return static_cast<TextBox*>(Control(Controle::txtOrdem));
}

QCheckBox* FormWindow::CheckBox() const
{
    return static_cast<QCheckBox*>(Control(Controle::chkPausado));
}

QPointF FormWindow::TwipsPerPixel() const
{
    const QScreen* tela = screen();
    return {1440.0 / tela->logicalDotsPerInchX(), 1440.0 / tela->logicalDotsPerInchY()};
}

void FormWindow::SetClientSize(QSize pixels)
{
    resize(pixels.expandedTo(QSize(1, 1)));
    FollowClientSize();
}

void FormWindow::ScaleFonts(double fator)
{
    if (estilo_->Scale() != fator) {
        estilo_->SetScale(fator);
        // The controls ask their style for its measures again: the speed box lays out its
        // arrows and its text anew, and each control is drawn again.
        for (Controle controle : kIndicators) {
            QEvent mudou(QEvent::StyleChange);
            QCoreApplication::sendEvent(Control(controle), &mudou);
            Control(controle)->update();
        }
    }
    for (const DesignedControl& d : kDesign)
        Control(d.controle)->setFont(ProgramFont(d.face, d.pontos * fator * escalas_[static_cast<std::size_t>(d.controle)]));
}

void FormWindow::FollowClientSize()
{
    const QScreen* tela = screen();
    canvas_.Resize(size(), devicePixelRatioF(), {tela->logicalDotsPerInchX(), tela->logicalDotsPerInchY()});
}

void FormWindow::resizeEvent(QResizeEvent* evento)
{
    FollowClientSize();
    QWidget::resizeEvent(evento);
    // The layout follows the new size at once; the program then draws everything again, sharp
    // at this size, from what it knows.
    if (aoRedimensionar_)
        aoRedimensionar_();
    if (carregada_ && size() != tamanhoDesenhado_) {
        tamanhoDesenhado_ = size();
        Raise([](FormEvents& e) { e.Form_Resize(); });
    }
}

void FormWindow::paintEvent(QPaintEvent* evento)
{
    QPainter pintor(this);
    canvas_.PaintOn(pintor, evento->rect());
}

void FormWindow::End()
{
    terminando_ = true;
    relogio_.stop();
    close();
    QCoreApplication::quit();
}

void FormWindow::closeEvent(QCloseEvent* evento)
{
    terminando_ = true;
    relogio_.stop();
    evento->accept();
    QCoreApplication::quit();
}
