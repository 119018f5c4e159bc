// Counts the pixels of a region of a screenshot that are near a colour (or, with "not", that
// are not): conta-pixels IMAGE X Y WIDTH HEIGHT R G B TOLERANCE [not]
#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 10) {
        std::fprintf(stderr, "usage: %s IMAGE X Y WIDTH HEIGHT R G B TOLERANCE [not]\n", argv[0]);
        return 2;
    }
    const QImage imagem(QString::fromLocal8Bit(argv[1]));
    if (imagem.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 2;
    }
    int n[8];
    for (int i = 0; i < 8; ++i)
        n[i] = std::atoi(argv[i + 2]);
    const QRect regiao = QRect(n[0], n[1], n[2], n[3]).intersected(imagem.rect());
    const bool inverso = argc > 10 && QByteArray(argv[10]) == "not";
    const int tolerancia = n[7];
    long conta = 0;
    for (int y = regiao.top(); y <= regiao.bottom(); ++y)
        for (int x = regiao.left(); x <= regiao.right(); ++x) {
            const QColor c = imagem.pixelColor(x, y);
            const bool perto = qAbs(c.red() - n[4]) <= tolerancia && qAbs(c.green() - n[5]) <= tolerancia
                               && qAbs(c.blue() - n[6]) <= tolerancia;
            conta += perto != inverso;
        }
    std::printf("%ld %d\n", conta, regiao.width() * regiao.height());
    return 0;
}
