// The yardstick for the program's start-up: a plain Qt Widgets window with as many controls
// of the same kinds (an edit box, two labels, a check box, three buttons), no drawing of its own.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    FirstFrame::WatchIfAsked(janela);
    janela.show();
    caixa->setFocus();
    return aplicacao.exec();
}
