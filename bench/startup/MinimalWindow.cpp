// The yardstick for the program's start-up: a plain Qt Widgets window with as many controls
// of the same kinds (an edit box, three labels and a word-wrapped one, two check boxes, eight
// buttons, a spin box, a slider and a plain widget), no drawing of its own.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

#include "FirstFrame.h"

int main(int argc, char** argv)
{
    QApplication aplicacao(argc, argv);
    QWidget janela;
    janela.setWindowTitle("Minimal");
    janela.resize(978, 734);  // the program's client area on a 1024 x 768 screen
    auto* caixa = new QLineEdit("4", &janela);
    caixa->setGeometry(38, 102, 47, 41);
    (new QLabel("Ordem:", &janela))->setGeometry(10, 6, 119, 33);
    (new QLabel("(de 3 a 30)", &janela))->setGeometry(10, 54, 117, 31);
    (new QCheckBox("Ver etapas", &janela))->setGeometry(22, 282, 103, 23);
    int topo = 170;
    for (const char* texto : {"Iniciar", "Próxima", "Fechar"}) {
        (new QPushButton(QString::fromUtf8(texto), &janela))->setGeometry(20, topo, 80, 32);
        topo += 150;
    }
    topo = 80;
    for (const char* texto : {"Início", "Fim", "Anterior", "Reproduzir"}) {
        (new QPushButton(QString::fromUtf8(texto), &janela))->setGeometry(850, topo, 80, 28);
        topo += 34;
    }
    auto* velocidade = new QSpinBox(&janela);
    velocidade->setSuffix(" passos/s");
    velocidade->setGeometry(850, 220, 120, 26);
    (new QLabel("passo 0 de 0", &janela))->setGeometry(850, 250, 120, 20);
    (new QSlider(Qt::Horizontal, &janela))->setGeometry(850, 272, 120, 22);
    (new QCheckBox("Explicar", &janela))->setGeometry(850, 300, 120, 20);
    auto* explicacao = new QLabel(&janela);
    explicacao->setWordWrap(true);
    explicacao->setGeometry(850, 324, 120, 236);
    (new QPushButton(QString::fromUtf8("Exportar…"), &janela))->setGeometry(850, 670, 120, 22);
    (new QWidget(&janela))->setGeometry(400, 300, 200, 200);
    FirstFrame::WatchIfAsked(janela);
    janela.show();
    caixa->setFocus();
    return aplicacao.exec();
}
