#pragma once

#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <functional>
#include <random>

#include "RealWindow.h"

// Plays one session of random user actions on the real window. Every action is cut into
// turns of one key or one click each, and each turn runs from a timer of its own, so that the
// session goes on inside whatever loop the program is in, a message box's among them, and a
// play's timer keeps ticking between turns. A message box that is open is answered before
// anything else is done. Once the actions are spent, a play is paused and the session ends;
// it ends at once when the window is closed.
class SweepDriver : public QObject {
public:
    SweepDriver(RealWindow& w, std::mt19937& sorte, int acoes, int limiteMs)
        : w_(w), sorte_(sorte), acoesRestantes_(acoes), limiteMs_(limiteMs)
    {
        turno_.setSingleShot(true);
        turno_.setInterval(0);
        connect(&turno_, &QTimer::timeout, this, &SweepDriver::Turno);
        connect(&guarda_, &QTimer::timeout, this, &SweepDriver::Guarda);
    }

    int messageBoxes = 0;
    QString where;  // named in a fault, to replay it
    std::function<void(const QString&)> onFault;

    // Runs the session to its end, or until it stops answering.
    void Run()
    {
        relogio_.start();
        ultimoTurno_.start();
        guarda_.start(250);
        turno_.start();
        laco_.exec();
        guarda_.stop();
    }
    // The first fault seen stops the random actions; the session then only winds down.
    void Fault(const QString& falha)
    {
        if (onFault)
            onFault(where + ": " + falha + "\nlast turns:\n" + Registro());
        acoesRestantes_ = 0;
        fila_.clear();
    }

private:
    struct Tecla {
        int key;
        QString text;
        Qt::KeyboardModifiers mods = {};
    };
    using Turn = std::function<void()>;

    int Sorteia(int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(sorte_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(sorte_); }
    void Registra(const QString& o_que)
    {
        registro_.push_back(QString("%1: %2").arg(turnos_).arg(o_que));
        if (registro_.size() > 16)
            registro_.pop_front();
    }
    QString Registro() const { return QStringList(registro_.begin(), registro_.end()).join('\n'); }
    void Fila(const QString& o_que, Turn turno)
    {
        fila_.push_back([this, o_que, turno] {
            Registra(o_que);
            turno();
        });
    }

    void Turno()
    {
        // Armed first: a turn that opens a nested loop must not stop the session.
        turno_.start(0);
        if (w_.window.Ending()) {
            turno_.stop();
            laco_.quit();
            return;
        }
        if (ultimoTurno_.elapsed() > limiteMs_)
            Fault(QString("the window did not answer for %1 ms").arg(ultimoTurno_.elapsed()));
        ultimoTurno_.restart();
        ++turnos_;
        ++profundidade_;
        if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); caixa && caixa->isVisible()) {
            ++messageBoxes;
            quietos_ = 0;
            Registra("OK on the message box: " + caixa->text().section('\n', 0, 0));
            caixa->done(QMessageBox::Ok);
        } else if (auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                   dialogo && dialogo->isVisible()) {
            // "Exportar…" asks where to save: the session saves nothing.
            quietos_ = 0;
            Registra("Cancel on the dialog " + dialogo->windowTitle());
            dialogo->reject();
        } else if (!fila_.empty() || (acoesRestantes_ > 0 && EscolheAcao())) {
            const Turn turno = std::move(fila_.front());
            fila_.pop_front();
            turno();
        } else {
            Encerra();
        }
        --profundidade_;
    }

    void Encerra()
    {
        // A direct click: a mouse would move the focus out of a wrong order text and be refused.
        if (w_.form.Andamento().Tocando()) {
            quietos_ = 0;
            Registra("Pausar to finish");
            static_cast<QPushButton*>(w_.Control(Controle::cmdReproduzir))->click();
        } else if (profundidade_ == 1 && ++quietos_ >= 3) {
            turno_.stop();
            laco_.quit();
        }
    }

    void Guarda()
    {
        if (ultimoTurno_.elapsed() > limiteMs_)
            Fault(QString("no turn ran for %1 ms").arg(ultimoTurno_.elapsed()));
        if (relogio_.elapsed() > 20 * limiteMs_)
            qFatal("%s", qPrintable(where + ": the session did not wind down; last turns:\n" + Registro()));
        if (relogio_.elapsed() > 10 * limiteMs_ && (acoesRestantes_ > 0 || !fila_.empty()))
            Fault("the session took too long");
    }

    // Keys go where a keyboard would send them: to the control with the focus.
    void Pressiona(const Tecla& t)
    {
        QWidget* alvo = QApplication::focusWidget();
        if (!alvo || alvo->window() != &w_.window)
            return;
        // Ending the program is an action of its own, and a rare one.
        if (alvo == w_.Control(Controle::cmdFechar) &&
            (t.key == Qt::Key_Space || t.key == Qt::Key_Return || t.key == Qt::Key_Enter))
            return;
        QPointer<QWidget> guarda(alvo);
        QKeyEvent pressao(QEvent::KeyPress, t.key, t.mods, t.text);
        QApplication::sendEvent(alvo, &pressao);
        QKeyEvent soltura(QEvent::KeyRelease, t.key, t.mods, t.text);
        if (guarda)
            QApplication::sendEvent(guarda, &soltura);
    }
    void Teclas(const QString& nome, const std::vector<Tecla>& teclas)
    {
        for (const Tecla& t : teclas)
            Fila(nome + " key " + (t.text.isEmpty() ? QString::number(t.key, 16) : t.text.toHtmlEscaped()),
                 [this, t] { Pressiona(t); });
    }
    void Clique(Controle c, const QString& nome)
    {
        Fila("click on " + nome, [this, c] { QTest::mouseClick(w_.Control(c), Qt::LeftButton); });
    }

    static Tecla Caractere(QChar c)
    {
        if (c.isDigit() && c.unicode() < 128)
            return {Qt::Key_0 + (c.unicode() - '0'), c};
        if (c == ' ')
            return {Qt::Key_Space, c};
        if (c == '/')
            return {Qt::Key_Slash, c};
        return {Qt::Key_unknown, c};
    }
    static std::vector<Tecla> Texto(const QString& texto)
    {
        std::vector<Tecla> teclas;
        for (QChar c : texto)
            teclas.push_back(Caractere(c));
        return teclas;
    }

    // An order as a user would type it: mostly 3..30, now and then out of range, with
    // leading zeros, blanks and slashes, ended by Enter or Tab, maybe with a space to start.
    void DigitaOrdem()
    {
        static const int foraDaFaixa[] = {0, 1, 2, 31, 99, 300, 32767, 65536};
        const int n = Chance(0.8) ? Sorteia(3, 30) : foraDaFaixa[Sorteia(0, 7)];
        QString texto = QString::number(n);
        if (Chance(0.2))
            texto.prepend('0');
        if (Chance(0.15))
            texto.prepend(Chance(0.5) ? "/" : " ");
        if (Chance(0.1))
            texto.append(' ');
        std::vector<Tecla> teclas = Texto(texto);
        const int fim = Sorteia(0, 9);
        if (fim < 5)
            teclas.push_back({Qt::Key_Return, "\r"});
        else if (fim < 8)
            teclas.push_back({Qt::Key_Tab, "\t"});
        if (fim < 8 && Chance(0.3))
            teclas.push_back({Qt::Key_Space, " "});
        if (QApplication::focusWidget() != w_.Box() && Chance(0.6))
            Clique(Controle::txtOrdem, "the order box");
        Teclas("order " + texto, teclas);
    }

    void DigitaLixo()
    {
        static const Tecla lixo[] = {
            {Qt::Key_A, "a"},           {Qt::Key_Z, "Z"},
            {Qt::Key_Slash, "/"},       {Qt::Key_Space, " "},
            {Qt::Key_Minus, "-"},       {Qt::Key_Period, "."},
            {Qt::Key_unknown, "٣"},     {Qt::Key_unknown, QString::fromUtf8("\U0001D7D1")},
            {Qt::Key_Return, "\r"},     {Qt::Key_Enter, "\r", Qt::KeypadModifier},
            {Qt::Key_Tab, "\t"},        {Qt::Key_Backtab, "", Qt::ShiftModifier},
            {Qt::Key_Backspace, "\b"},  {Qt::Key_Home, ""},
            {Qt::Key_5, "5"},           {Qt::Key_0, "0"},
        };
        std::vector<Tecla> teclas;
        for (int k = Sorteia(1, 6); k > 0; --k)
            teclas.push_back(lixo[Sorteia(0, int(std::size(lixo)) - 1)]);
        Teclas("junk", teclas);
    }

    void Cola()
    {
        static const QString pedacos[] = {"12", "7", " ", "/", "x", "٣", QString::fromUtf8("\U0001D7D1"), "\t"};
        QString texto;
        const int tamanho = Chance(0.3) ? Sorteia(1000, 40000) : Sorteia(1, 12);
        const bool soDigitos = Chance(0.5);
        while (texto.size() < tamanho)
            texto += soDigitos ? QString::number(Sorteia(0, 9)) : pedacos[Sorteia(0, 7)];
        const bool area = Chance(0.5);
        Fila(QString("paste of %1 characters%2").arg(texto.size()).arg(area ? " from the clipboard" : ""),
             [this, texto, area] {
                 if (QApplication::focusWidget() != w_.Box())
                     return;
                 if (!area)
                     return w_.Box()->insert(texto);
                 QApplication::clipboard()->setText(texto);
                 Pressiona({Qt::Key_V, "\x16", Qt::ControlModifier});
             });
    }

    // The stepping keys, one to a few of them, wherever the focus is.
    void TeclasDePasso()
    {
        static const Tecla passos[] = {
            {Qt::Key_Right, ""},    {Qt::Key_Left, ""},      {Qt::Key_PageDown, ""},
            {Qt::Key_PageUp, ""},   {Qt::Key_Space, " "},    {Qt::Key_Home, ""},
            {Qt::Key_End, ""},      {Qt::Key_Plus, "+"},     {Qt::Key_Minus, "-"},
            {Qt::Key_Right, "", Qt::ControlModifier},        {Qt::Key_Left, "", Qt::ControlModifier},
        };
        std::vector<Tecla> teclas;
        for (int k = Sorteia(1, 5); k > 0; --k)
            teclas.push_back(passos[Sorteia(0, int(std::size(passos)) - 1)]);
        Teclas("stepping", teclas);
    }

    void Controles()
    {
        switch (Sorteia(0, 7)) {
        case 0: return Clique(Controle::cmdAnterior, "Anterior");
        case 1: return Clique(Controle::cmdReproduzir, "Reproduzir");
        case 2: return Clique(Controle::cmdInicio, "Início");
        case 3: return Clique(Controle::cmdFim, "Fim");
        case 4: return Clique(Controle::picQuadro, "the board");
        case 6: return Fila("click on Explicar", [this] { w_.Tick(Controle::chkExplicar); });
        case 5: {
            // A drag of the slider, as its value changes under the mouse.
            auto* posicao = static_cast<QSlider*>(w_.Control(Controle::sldPasso));
            const int alvo = Sorteia(posicao->minimum() - 2, posicao->maximum() + 2);
            return Fila(QString("slider to %1").arg(alvo), [posicao, alvo] {
                if (posicao->isEnabled())
                    posicao->setValue(alvo);
            });
        }
        default: {
            auto* velocidade = static_cast<QSpinBox*>(w_.Control(Controle::spnVelocidade));
            const int alvo = Sorteia(0, 61);
            return Fila(QString("speed to %1").arg(alvo), [velocidade, alvo] { velocidade->setValue(alvo); });
        }
        }
    }

    // Lets a play run for a while before the next turn.
    void Espera()
    {
        const int ms = Sorteia(20, 300);
        Fila(QString("wait %1 ms").arg(ms), [this, ms] { turno_.start(ms); });
    }

    bool EscolheAcao()
    {
        --acoesRestantes_;
        Sorteia_();
        return !fila_.empty();
    }
    void Sorteia_()
    {
        switch (acao_(sorte_)) {
        case 0: return DigitaOrdem();
        case 1: return DigitaLixo();
        case 2: return Cola();
        case 3: return Clique(Controle::cmdIniciar, "Iniciar");
        case 4: return Clique(Controle::cmdContinua, "Próxima");
        case 5: return Clique(Controle::chkPausado, "Ver etapas");
        case 6: return Clique(Controle::txtOrdem, "the order box");
        case 7: return Teclas("focus", {Chance(0.7) ? Tecla{Qt::Key_Tab, "\t"} : Tecla{Qt::Key_Backtab, "", Qt::ShiftModifier}});
        case 8: return Fila("pause", [] {});
        case 9:
            for (int k = Sorteia(5, 30); k > 0; --k)
                Clique(Controle::cmdContinua, "Próxima");
            return;
        case 10: return TeclasDePasso();
        case 11: return Controles();
        case 12: return Espera();
        default: return Clique(Controle::cmdFechar, "Fechar");
        }
    }

    RealWindow& w_;
    std::mt19937& sorte_;
    int acoesRestantes_;
    const int limiteMs_;
    QTimer turno_, guarda_;
    QEventLoop laco_;
    QElapsedTimer relogio_, ultimoTurno_;
    // Order, junk, paste, Iniciar, Próxima, Ver etapas, order box, Tab, pause, run of Próxima,
    // stepping keys, playback controls, a wait while a play may run, Fechar.
    std::discrete_distribution<int> acao_{20, 8, 4, 12, 10, 6, 7, 5, 2, 4, 14, 12, 5, 0.5};
    std::deque<Turn> fila_;
    std::deque<QString> registro_;
    int turnos_ = 0, profundidade_ = 0, quietos_ = 0;
};
