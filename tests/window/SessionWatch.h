#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <tuple>

#include "QuadroChecks.h"
#include "RealWindow.h"

// Serves the window's events through the program's own handlers and checks, after every one
// of them, what the board shows: the model's board at its step, cell by cell, the sum only at
// the end, and the same pixels every time the same step of the same order is shown, however
// it was reached. It also checks that entering the order box selects all its text, and what
// each press of "Iniciar" did against the order in force when it reached the program: a whole
// magic square of that order on a board of that order with the focus on the board; or, for an
// order outside 3..30 or after a wrong order text, nothing drawn and nothing built.
class SessionWatch : public FormEvents {
public:
    using Fault = std::function<void(const QString&)>;

    SessionWatch(RealWindow& w, Fault falha) : w_(w), falha_(std::move(falha)) { w_.window.SetEvents(this); }
    ~SessionWatch() override { w_.window.SetEvents(&w_.form); }
    SessionWatch(const SessionWatch&) = delete;
    SessionWatch& operator=(const SessionWatch&) = delete;

    std::array<int, 31> builtByOrder{};
    int leftAlone = 0, checks = 0;

    void Form_Load() override { w_.form.Form_Load(); }
    void Form_Resize() override { Then([&] { w_.form.Form_Resize(); }); }
    void cmdFechar_Click() override { w_.form.cmdFechar_Click(); }
    void txtOrdem_GotFocus() override
    {
        w_.form.txtOrdem_GotFocus();
        if (w_.Box()->selectedText() != w_.Box()->text())
            falha_(QString("entering the order box selected \"%1\" of \"%2\"")
                       .arg(w_.Box()->selectedText(), w_.Box()->text().left(40)));
    }
    void txtOrdem_KeyPress(std::int16_t& KeyAscii) override
    {
        if (KeyAscii == '\r')
            return Start([&] { w_.form.txtOrdem_KeyPress(KeyAscii); });
        w_.form.txtOrdem_KeyPress(KeyAscii);
    }
    void txtOrdem_LostFocus() override { w_.form.txtOrdem_LostFocus(); }
    void cmdIniciar_Click() override { Start([&] { w_.form.cmdIniciar_Click(); }); }

    void cmdContinua_Click() override { Then([&] { w_.form.cmdContinua_Click(); }); }
    void chkPausado_Click() override { Then([&] { w_.form.chkPausado_Click(); }); }
    void cmdAnterior_Click() override { Then([&] { w_.form.cmdAnterior_Click(); }); }
    void cmdReproduzir_Click() override { Then([&] { w_.form.cmdReproduzir_Click(); }); }
    void cmdInicio_Click() override { Then([&] { w_.form.cmdInicio_Click(); }); }
    void cmdFim_Click() override { Then([&] { w_.form.cmdFim_Click(); }); }
    void sldPasso_Change(int valor) override { Then([&] { w_.form.sldPasso_Change(valor); }); }
    void spnVelocidade_Change(int valor) override { Then([&] { w_.form.spnVelocidade_Change(valor); }); }
    void tmrReproducao_Timer() override { Then([&] { w_.form.tmrReproducao_Timer(); }); }
    void chkExplicar_Click() override { Then([&] { w_.form.chkExplicar_Click(); }); }
    void cmdExportar_Click() override { Then([&] { w_.form.cmdExportar_Click(); }); }
    void Form_KeyDown(Tecla tecla, bool controle) override { Then([&] { w_.form.Form_KeyDown(tecla, controle); }); }
    void chkAdivinhar_Click() override { Then([&] { w_.form.chkAdivinhar_Click(); }); }
    void chkContraste_Click() override { Then([&] { w_.form.chkContraste_Click(); }); }
    void cmdConferir_Click() override { w_.form.cmdConferir_Click(); }
    void cmdApresentar_Click() override { w_.form.cmdApresentar_Click(); }
    void picQuadro_MouseDown(float x, float y) override { Then([&] { w_.form.picQuadro_MouseDown(x, y); }); }
    bool picQuadro_KeyDown(TeclaDoQuadro tecla, int digito) override
    {
        bool usada = false;
        Then([&] { usada = w_.form.picQuadro_KeyDown(tecla, digito); });
        return usada;
    }

private:
    template <class Handler>
    void Then(Handler handler)
    {
        handler();
        if (!w_.window.Ending())
            CheckQuadro();
    }

    // A press of Iniciar, or Enter in the order box, that may start a construction.
    template <class Handler>
    void Start(Handler handler)
    {
        const EstadoFormulario& e = w_.form.Estado();
        const Etapas* antes = w_.form.Andamento().Modelo();
        const int passoAntes = antes ? antes->Passo() : -1;
        const QImage imagemAntes = w_.window.Image();

        handler();

        const Etapas* agora = w_.form.Andamento().Modelo();
        if (w_.window.Ending())
            return;
        const bool construiu = agora && (agora != antes || agora->Passo() != passoAntes || imagemAntes != w_.window.Image());
        const int n = e.Ordem;
        if (!construiu) {
            ++leftAlone;
            if (w_.window.Image() != imagemAntes)
                falha_(QString("a start with order %1 that built nothing drew something").arg(n));
            return;
        }
        if (e.EntradaInvalida || n < 3 || n > 30)
            return falha_(QString("a construction started with order %1%2").arg(n).arg(
                e.EntradaInvalida ? " after a wrong order text" : ""));
        ++builtByOrder[static_cast<std::size_t>(n)];
        vistos_.clear();
        QString falha = FalhaDaGrade(e, n);
        if (falha.isEmpty() && agora->NoFim() && !Explicando() && !w_.form.Apresentando())
            falha = QuadroChecks::QuadroFault(w_.window.Image(), w_.window.Drawing().ClientSize(), w_.form.Geometria(),
                                            n, PaletaDe(Contraste()));
        if (falha.isEmpty() && QApplication::focusWidget() != w_.Control(Controle::picQuadro))
            falha = QString("the focus is on %1, not on the board")
                        .arg(QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                         : "nothing");
        if (!falha.isEmpty())
            return falha_(QString("construction of order %1: %2").arg(n).arg(falha));
        CheckQuadro();
    }

    static QString FalhaDaGrade(const EstadoFormulario& e, int n)
    {
        const std::string falha = FalhaDoQuadradoMagico(e.Matriz, n);
        return falha.empty() ? QString() : QString::fromStdString("grid " + falha);
    }

    bool Explicando() { return w_.surface.CheckBoxValue(Controle::chkExplicar) == 1; }
    bool Contraste() { return w_.surface.CheckBoxValue(Controle::chkContraste) == 1; }

    void CheckQuadro()
    {
        const Etapas* etapas = w_.form.Andamento().Modelo();
        // The quiz's cursor and marks over the board, and the presentation's larger board, are
        // judged by their own tests.
        if (!etapas || w_.form.Adivinhar().Ativo() || w_.form.Apresentando())
            return;
        ++checks;
        const GeometriaDoQuadro& e = w_.form.Geometria();
        const int n = etapas->Gravada().ordem;
        const QuadroChecks::Picture quadro(w_.window.Image(), w_.window.Drawing().ClientSize());
        // An explained board has its own tests; here it must look the same at a step every time.
        const bool explicando = Explicando();
        const bool contraste = Contraste();
        QString falha = explicando ? QString() : QuadroChecks::StepFault(quadro, e, *etapas, PaletaDe(contraste));
        const QRect area = quadro.Pixels(e.Esquerda, e.Topo, e.Esquerda + n * e.Lado, e.Topo + n * e.Lado);
        const QImage pixels = w_.window.Image().copy(area);
        const auto [visto, novo] = vistos_.try_emplace({etapas->Passo(), explicando, contraste}, pixels);
        if (falha.isEmpty() && !novo && visto->second != pixels)
            falha = "the board looks different from the last time it was at this step";
        if (!falha.isEmpty())
            falha_(QString("order %1 at step %2 of %3: %4").arg(n).arg(etapas->Passo()).arg(etapas->Total()).arg(falha));
    }

    RealWindow& w_;
    Fault falha_;
    // The board as first seen at each step of the current construction, explained or not, in
    // high contrast or not.
    std::map<std::tuple<int, bool, bool>, QImage> vistos_;
};
