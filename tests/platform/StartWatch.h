#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <functional>

#include "BoardChecks.h"
#include "RealWindow.h"

// Serves the window's events through the program's own handlers, and checks two of them: that
// entering the order box selects all its text, and what each press of "Iniciar" did against the
// order in force when it reached the program. That is a whole magic square of that order on a
// board of that order, and the focus on "Fechar"; or, for an order outside 3..30, after a wrong
// order text or while a construction waits, nothing drawn and nothing built.
class StartWatch : public FormEvents {
public:
    using Fault = std::function<void(const QString&)>;

    StartWatch(RealWindow& w, Fault falha) : w_(w), falha_(std::move(falha)) { w_.window.SetEvents(this); }
    ~StartWatch() override { w_.window.SetEvents(&w_.form); }
    StartWatch(const StartWatch&) = delete;
    StartWatch& operator=(const StartWatch&) = delete;

    std::array<int, 31> builtByOrder{};
    int leftAlone = 0;

    void Form_Load() override { w_.form.Form_Load(); }
    void cmdContinua_Click() override { w_.form.cmdContinua_Click(); }
    void cmdFechar_Click() override { w_.form.cmdFechar_Click(); }
    void txtOrdem_GotFocus() override
    {
        w_.form.txtOrdem_GotFocus();
        if (w_.Box()->selectedText() != w_.Box()->text())
            falha_(QString("entering the order box selected \"%1\" of \"%2\"")
                       .arg(w_.Box()->selectedText(), w_.Box()->text().left(40)));
    }
    void txtOrdem_KeyPress(std::int16_t& KeyAscii) override { w_.form.txtOrdem_KeyPress(KeyAscii); }
    void txtOrdem_LostFocus() override { w_.form.txtOrdem_LostFocus(); }

    void cmdIniciar_Click() override
    {
        const EstadoFormulario& e = w_.form.Estado();
        const int n = e.Ordem;
        const bool ocupado = w_.form.ConstrucaoEmAndamento(), invalida = e.EntradaInvalida;
        const bool constroi = !ocupado && !invalida && n >= 3 && n <= 30;
        const QImage antes = w_.window.Image();
        const Grade gradeAntes = e.Matriz;

        w_.form.cmdIniciar_Click();

        if (w_.window.Ending())
            return;
        if (!constroi) {
            ++leftAlone;
            if (w_.window.Image() != antes || !Iguais(gradeAntes, e.Matriz))
                falha_(QString("a press of Iniciar with order %1%2%3 drew or built something")
                           .arg(n)
                           .arg(ocupado ? " during a wait" : "")
                           .arg(invalida ? " after a wrong order text" : ""));
            return;
        }
        ++builtByOrder[static_cast<std::size_t>(n)];
        QString falha = BoardChecks::MagicSquareFault(e, n);
        if (falha.isEmpty())
            falha = BoardChecks::BoardFault(w_.window.Image(), w_.window.Drawing().ClientSize(), e, n);
        // Moving the focus to Fechar leaves the order box, whose wrong text pulls it back.
        const QWidget* foco = w_.window.focusWidget();
        const bool devolvido = foco == w_.Box() && e.EntradaInvalida;
        if (falha.isEmpty() && foco != w_.Control(Controle::cmdFechar) && !devolvido)
            falha = QString("the focus is on %1, not on Fechar")
                        .arg(w_.window.focusWidget() ? w_.window.focusWidget()->metaObject()->className() : "nothing");
        if (!falha.isEmpty())
            falha_(QString("construction of order %1: %2").arg(n).arg(falha));
    }

private:
    static bool Iguais(const Grade& a, const Grade& b)
    {
        for (int i = 0; i < Grade::Tamanho; ++i)
            for (int j = 0; j < Grade::Tamanho; ++j)
                if (a(i, j) != b(i, j))
                    return false;
        return true;
    }

    RealWindow& w_;
    Fault falha_;
};
