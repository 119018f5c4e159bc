#include <QBuffer>
#include <QImageReader>
#include <QtTest>
#include <algorithm>
#include <climits>
#include <gif_lib.h>
#include <random>

#include "QuadroFiles.h"
#include "ConstroiQuadrado.h"
#include "ConstructionGif.h"
#include "GifLzw.h"
#include "GifPalette.h"

namespace {

Etapas Construida(int ordem)
{
    Grade grade;
    return Etapas(*GravaConstrucao(std::int16_t(ordem), grade));
}

// A picture as the GIF's one colour table shows it.
QImage InPalette(const QImage& imagem)
{
    GifPalette paleta;
    QImage saida = imagem.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < saida.height(); ++y) {
        auto* linha = reinterpret_cast<QRgb*>(saida.scanLine(y));
        for (int x = 0; x < saida.width(); ++x)
            linha[x] = GifPalette::Colours()[paleta.Index(linha[x])] | 0xff000000u;
    }
    return saida;
}

int ToBuffer(GifFileType* gif, const GifByteType* dados, int tamanho)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(dados), tamanho);
    return tamanho;
}

// One image of these pixels in a GIF, its codes made by giflib or by GifLzw.
QByteArray OneImage(const std::vector<unsigned char>& pixels, int largura, bool porGiflib, unsigned char repetido)
{
    QByteArray bytes;
    int erro = 0;
    GifFileType* gif = EGifOpen(&bytes, ToBuffer, &erro);
    GifColorType cores[256] = {};
    ColorMapObject* mapa = GifMakeMapObject(256, cores);
    const int altura = int(pixels.size()) / largura;
    EGifPutScreenDesc(gif, largura, altura, 8, 0, mapa);
    GifFreeMapObject(mapa);
    EGifPutImageDesc(gif, 0, 0, largura, altura, false, nullptr);
    if (porGiflib) {
        std::vector<unsigned char> linha(pixels);
        for (int y = 0; y < altura; ++y)
            EGifPutLine(gif, linha.data() + std::size_t(y) * std::size_t(largura), largura);
    } else {
        GifLzw lzw(repetido);
        lzw.Start();
        // Runs of the repeated symbol go the quick way.
        for (std::size_t i = 0; i < pixels.size();) {
            std::size_t fim = i;
            while (fim < pixels.size() && (pixels[fim] == repetido) == (pixels[i] == repetido))
                ++fim;
            if (pixels[i] == repetido)
                lzw.Repeat(fim - i);
            else
                lzw.Put(pixels.data() + i, fim - i);
            i = fim;
        }
        lzw.Finish();
        for (std::size_t i = 0; i < lzw.Complete(); i += std::size_t(lzw.Blocks()[i]) + 1)
            EGifPutCodeNext(gif, lzw.Blocks().data() + i);
        EGifPutCodeNext(gif, nullptr);
    }
    EGifCloseFile(gif, &erro);
    return bytes;
}

}  // namespace

// The animated GIF of a construction as a viewer plays it: every frame, however little of it was
// written, is the picture of the board at that frame's step, in the GIF's colours.
class GifFramesTest : public QObject {
    Q_OBJECT

private slots:
    void everyFrameIsThePictureOfItsStep_data()
    {
        QTest::addColumn<int>("ordem");
        QTest::addColumn<bool>("explicar");
        QTest::addColumn<bool>("porFase");
        QTest::addColumn<int>("lado");
        // Sizes whose type is drawn from the glyph cache: type past 64 pixels is filled as
        // outlines, whose edges Qt shades by what the process drew in that font before.
        for (int ordem : {3, 4, 6})
            for (bool explicar : {false, true})
                for (int lado : {150, 420})
                    QTest::addRow("order %d%s, %d pixels", ordem, explicar ? ", explained" : "", lado)
                        << ordem << explicar << false << lado;
        // An arrow and a number that a repainted region's edge cuts through.
        QTest::addRow("order 5 explained, 800 pixels") << 5 << true << false << 800;
        QTest::addRow("order 8 explained by phase") << 8 << true << true << 500;
        QTest::addRow("order 10 explained by phase") << 10 << true << true << 300;
    }
    void everyFrameIsThePictureOfItsStep()
    {
        QFETCH(int, ordem);
        QFETCH(bool, explicar);
        QFETCH(bool, porFase);
        QFETCH(int, lado);
        const Etapas etapas = Construida(ordem);
        QByteArray bytes;
        QBuffer saida(&bytes);
        QVERIFY(saida.open(QIODevice::WriteOnly));
        ConstructionGif gif(etapas, explicar, lado, porFase, 20);
        QVERIFY(gif.Begin(saida) && gif.Next(INT_MAX) && gif.Finish());
        saida.close();

        std::vector<int> passos = {0};
        const Construcao& c = etapas.Gravada();
        for (int k = 1; k <= c.Total(); ++k)
            if (!porFase || k == c.Total() ||
                std::find(c.iniciosDasFases.begin() + 1, c.iniciosDasFases.end(), k) != c.iniciosDasFases.end())
                passos.push_back(k);
        QBuffer entrada(&bytes);
        QImageReader leitor(&entrada, "gif");
        QCOMPARE(leitor.imageCount(), int(passos.size()));
        Etapas passo = etapas;
        for (std::size_t f = 0; f < passos.size(); ++f) {
            const QImage quadro = leitor.read().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(!quadro.isNull(), qPrintable(leitor.errorString()));
            passo.VaiPara(passos[f]);
            const QImage esperado = InPalette(QuadroFiles::Png(passo, explicar, lado));
            QVERIFY2(quadro == esperado, qPrintable(QString("frame %1, step %2").arg(f).arg(passos[f])));
        }
    }

    // Long runs of the see-through symbol, taken a code at a time, and table resets among them.
    void imageCodesAreGiflibsWhateverThePixels_data()
    {
        QTest::addColumn<int>("largura");
        QTest::addColumn<int>("salpicados");
        QTest::addRow("noise") << 97 << 100;
        QTest::addRow("runs broken now and then") << 3001 << 3;
        QTest::addRow("one long run") << 4000 << 0;
    }
    void imageCodesAreGiflibsWhateverThePixels()
    {
        QFETCH(int, largura);
        QFETCH(int, salpicados);
        const unsigned char repetido = 238;
        std::mt19937 sorte(7);
        std::vector<unsigned char> pixels(std::size_t(largura) * 200, repetido);
        for (unsigned char& p : pixels)
            if (int(sorte() % 100) < salpicados)
                p = static_cast<unsigned char>(sorte() % 256);
        QCOMPARE(OneImage(pixels, largura, false, repetido), OneImage(pixels, largura, true, repetido));
    }
};

QTEST_MAIN(GifFramesTest)
#include "GifFramesTest.moc"
