#!/usr/bin/env python3
"""The program as a screen reader meets it on the desktop's accessibility bus: starts it,
builds the square of order 3 and steps back to step 3 with the keys, then reads the board's
table and listens for the sentences the program announces.
   leitor.py PROGRAM SCREENSHOT   (under Xvfb and a private D-Bus session; prints ok/FAIL lines)"""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

falhas = 0
anuncios = []


def confere(nome, certo, detalhe=""):
    global falhas
    print(("ok   " if certo else "FAIL ") + nome + ("" if certo else ": " + detalhe))
    falhas += 0 if certo else 1


def ouve(evento):
    fonte = evento.source
    if fonte is not None and fonte.get_role() == Atspi.Role.NOTIFICATION:
        anuncios.append(fonte.get_name())


def espera(segundos, condicao):
    """Runs the bus's events until the condition holds or the time is up."""
    fim = time.monotonic() + segundos
    contexto = GLib.MainContext.default()
    while time.monotonic() < fim:
        while contexto.pending():
            contexto.iteration(False)
        valor = condicao()
        if valor:
            return valor
        time.sleep(0.05)
    return condicao()


def aplicacao():
    area = Atspi.get_desktop(0)
    for i in range(area.get_child_count()):
        app = area.get_child_at_index(i)
        if app is not None and app.get_name() == "quadrado-magico":
            return app
    return None


def acha(no, papel, profundidade=0):
    if no is None or profundidade > 12:
        return None
    if no.get_role() == papel:
        return no
    for i in range(no.get_child_count()):
        achado = acha(no.get_child_at_index(i), papel, profundidade + 1)
        if achado is not None:
            return achado
    return None


def teclas(*nomes):
    subprocess.run(["xdotool", "key", "--delay", "80", *nomes], check=True)


Atspi.init()
ouvinte = Atspi.EventListener.new(ouve)
ouvinte.register("object:property-change:accessible-name")

programa = subprocess.Popen([sys.argv[1]])
try:
    app = espera(20, aplicacao)
    confere("the program is on the accessibility bus as quadrado-magico", app is not None)
    if app is None:
        sys.exit(1)
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Form1$"], check=True,
                   stdout=subprocess.DEVNULL, timeout=20)
    time.sleep(1.5)
    # The order box holds the focus with its text selected: 3 and Enter build the whole square;
    # Home goes back to the empty board and three Rights place 1, 2 and 3.
    teclas("3", "Return")
    espera(10, lambda: acha(app, Atspi.Role.TABLE))
    teclas("Home", "Right", "Right", "Right")
    tabela = espera(10, lambda: acha(app, Atspi.Role.TABLE))
    confere("the board is a table", tabela is not None)
    if tabela is None:
        sys.exit(1)
    confere("the table is named Quadrado", tabela.get_name() == "Quadrado", repr(tabela.get_name()))
    linhas, colunas = Atspi.Table.get_n_rows(tabela), Atspi.Table.get_n_columns(tabela)
    confere("3 rows and 3 columns", (linhas, colunas) == (3, 3), f"{linhas} x {colunas}")

    def celula(r, c):
        return Atspi.Table.get_accessible_at(tabela, r, c).get_name()

    esperadas = {(0, 1): "linha 1, coluna 2: 1", (2, 2): "linha 3, coluna 3: 2", (1, 0): "linha 2, coluna 1: 3",
                 (1, 1): "linha 2, coluna 2: vazia", (0, 0): "linha 1, coluna 1: vazia"}
    for (r, c), nome in esperadas.items():
        lido = espera(5, lambda: celula(r, c) == nome and nome)
        confere(f"cell ({r + 1}, {c + 1}) reads \"{nome}\"", lido == nome, repr(celula(r, c)))
    # Each step is announced; the last sentence heard is the third step's, about the 3.
    espera(5, lambda: len(anuncios) >= 5)
    confere("every move announced: start, Home and three steps", len(anuncios) >= 5, repr(anuncios))
    ultimo = anuncios[-1] if anuncios else ""
    confere("the last announcement is the step of the 3", "o 3 " in ultimo, repr(ultimo))

    # Played at 60 steps a second the nine steps take 150 ms: the reader hears the end alone.
    teclas(*["plus"] * 16, "Home")
    espera(5, lambda: celula(0, 1) == "linha 1, coluna 2: vazia")
    time.sleep(0.5)
    espera(0.5, lambda: False)
    antes = len(anuncios)
    teclas("space")
    espera(10, lambda: celula(0, 0) == "linha 1, coluna 1: 8")
    time.sleep(1.5)
    espera(0.5, lambda: False)
    tocados = anuncios[antes:]
    confere("a play at 60 steps a second announces only where it ends", len(tocados) == 1, repr(tocados))
    confere("the end announced with the square's properties", bool(tocados) and "mágico" in tocados[-1],
            repr(tocados))
    subprocess.run(["import", "-window", "root", sys.argv[2]], check=False)
    # From the board, Tab goes to "Fechar", the last control, and Space presses it.
    teclas("Tab", "space")
    try:
        codigo = programa.wait(10)
    except subprocess.TimeoutExpired:
        codigo = None
    confere("Fechar ends the program with status 0", codigo == 0, repr(codigo))
finally:
    if programa.poll() is None:
        programa.kill()
        programa.wait()
sys.exit(1 if falhas else 0)
