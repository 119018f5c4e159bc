// The yardstick for the program's start-up: a plain Qt Widgets window with the program's
// controls, each of its kind, caption, face and size, and the title and credits the program
// prints, painted in their faces by plain QPainter calls. Nothing else: no settings, no
// translations, no kept image, no layout to the screen.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "DesignedControls.h"
#include "FirstFrame.h"
#include "FontFaces.h"
#include "QtConversions.h"
#include "Textos.h"

namespace {

// The program's client area on a 1024 x 768 screen, and its units' scale there.
constexpr int kWidth = 978, kHeight = 734;
constexpr double kScale = 734.0 / 1024;

class Captions : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter pintor(this);
        pintor.fillRect(rect(), Qt::white);
        pintor.setFont(ProgramFont("comic sans ms", 36 * kScale));
        pintor.setPen(QColor(16, 80, 150));
        pintor.drawText(QPointF(430 * kScale + 25, 10 * kScale + 40), ToQString(Texto::Titulo));
        pintor.setFont(ProgramFont("ARIAL", 10.5 * kScale));
        pintor.setPen(Qt::black);
        const qreal linha = pintor.fontMetrics().height();
        qreal y = 550 * kScale;
        for (const std::string& texto : Linhas(Catalogo(Texto::Creditos)))
            pintor.drawText(QPointF(50, y += linha), ToQString(texto));
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication aplicacao(argc, argv);
    InstallFontSubstitutes();
    Captions janela;
    janela.setWindowTitle("Minimal");
    janela.resize(kWidth, kHeight);
    int lugar = 0;
    QWidget* ordem = nullptr;
    for (const DesignedControl& d : kDesign) {
        QWidget* controle = CreateControl(d, &janela);
        controle->setFont(ProgramFont(d.face, d.pontos * kScale));
        // Placed roughly where the program puts them, down the two sides of the window.
        const bool esquerda = lugar % 2 == 0;
        controle->setGeometry(esquerda ? 40 : 840, 20 + (lugar / 2) * 70, 120, 40);
        ++lugar;
        if (d.controle == Controle::txtOrdem)
            ordem = controle;
    }
    FirstFrame::WatchIfAsked(janela);
    janela.show();
    ordem->setFocus();
    return aplicacao.exec();
}
