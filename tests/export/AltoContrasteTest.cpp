#include <QBuffer>
#include <QImageReader>
#include <QtTest>
#include <climits>
#include <map>
#include <set>

#include "ConstroiQuadrado.h"
#include "ConstructionGif.h"
#include "Paleta.h"
#include "QuadroAvulso.h"
#include "QuadroFiles.h"

namespace {

const Paleta& A = PaletaAltoContraste;

Cor ACor(QRgb p) { return Rgb(qRed(p), qGreen(p), qBlue(p)); }

// The first step of a construction whose explained board shows this, with this many of it.
int PrimeiroPassoCom(Etapas etapas, Shows marca, std::size_t quantas)
{
    for (int k = 0; k <= etapas.Total(); ++k) {
        etapas.VaiPara(k);
        SceneRecorder gravador;
        QuadroAvulso(gravador, etapas.Gravada().ordem, true, A).Desenha(etapas);
        if (gravador.Recorded().Showing(marca).size() == quantas)
            return k;
    }
    return -1;
}

// The lowest contrast of each mark's pixels against the board's, the shade's or the background's
// pixels within two pixels of them: what the eye compares a mark with.
std::map<Cor, double> ContrastesAoRedor(const QImage& imagem, const std::set<Cor>& marcas)
{
    const std::set<Cor> chao{A.quadro, A.diagonal, A.fundo};
    std::map<Cor, double> menor;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) {
            const Cor cor = ACor(imagem.pixel(x, y));
            if (!marcas.count(cor))
                continue;
            double& m = menor.try_emplace(cor, 21.0).first->second;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (imagem.rect().contains(x + dx, y + dy))
                        if (const Cor vizinha = ACor(imagem.pixel(x + dx, y + dy)); chao.count(vizinha) && vizinha != cor)
                            m = std::min(m, Contraste(cor, vizinha));
        }
    return menor;
}

}  // namespace

// Explained boards drawn in high contrast as a file shows them, read back from their pixels.
class AltoContrasteTest : public QObject {
    Q_OBJECT

private slots:
    void everyMarkStandsOutFromTheBoardBesideIt_data()
    {
        QTest::addColumn<int>("ordem");
        QTest::addColumn<int>("marca");
        QTest::addColumn<int>("quantas");
        QTest::addColumn<QList<Cor>>("esperadas");
        QTest::addRow("order 8, an exchange") << 8 << int(Shows::Written) << 2
                                              << QList<Cor>{A.diagonal, A.tracoDiagonal, A.atual, A.grade, A.ligacao, A.numeros};
        QTest::addRow("order 10, a block tried")
            << 10 << int(Shows::Tried) << 1 << QList<Cor>{A.letraL, A.letraU, A.letraX, A.atual, A.outra, A.numeros};
        QTest::addRow("order 10, a walk off the top") << 10 << int(Shows::Crossing) << 1 << QList<Cor>{A.outra};
        QTest::addRow("order 5, a cell tried") << 5 << int(Shows::Tried) << 1 << QList<Cor>{A.outra, A.atual};
    }
    void everyMarkStandsOutFromTheBoardBesideIt()
    {
        QFETCH(int, ordem);
        QFETCH(int, marca);
        QFETCH(int, quantas);
        QFETCH(QList<Cor>, esperadas);
        Grade grade;
        Etapas etapas(*GravaConstrucao(std::int16_t(ordem), grade));
        const int passo = PrimeiroPassoCom(etapas, Shows(marca), std::size_t(quantas));
        QVERIFY(passo > 0);
        etapas.VaiPara(passo);
        const QImage imagem = QuadroFiles::Png(etapas, true, 800, A);

        // The diagonals' shade too, against the board round it.
        const std::set<Cor> marcas{A.moldura, A.grade, A.numeros, A.diagonal, A.tracoDiagonal, A.atual, A.outra, A.letraL,
                                   A.letraU, A.letraX, A.somaMagica, A.somaOutra, A.ligacao};
        const std::map<Cor, double> menor = ContrastesAoRedor(imagem, marcas);
        for (const Cor cor : esperadas)
            QVERIFY2(menor.count(cor), qPrintable(QString("no pixel of %1 at step %2").arg(cor, 6, 16).arg(passo)));
        for (const auto& [cor, razao] : menor) {
            const bool texto = cor == A.numeros || cor == A.somaOutra;
            QVERIFY2(razao >= (texto ? 4.5 : 3.0),
                     qPrintable(QString("%1 at %2 : 1, step %3").arg(cor, 6, 16).arg(razao).arg(passo)));
        }
    }

    // The animation keeps every colour of the palette it is drawn in: its colour table follows it.
    void theGifOfABoardInHighContrastKeepsItsColours()
    {
        Grade grade;
        Etapas etapas(*GravaConstrucao(8, grade));
        QByteArray bytes;
        QBuffer saida(&bytes);
        QVERIFY(saida.open(QIODevice::WriteOnly));
        ConstructionGif gif(etapas, true, 400, true, 10, A);
        QVERIFY(gif.Begin(saida) && gif.Next(INT_MAX) && gif.Finish());
        saida.close();
        QBuffer entrada(&bytes);
        QImageReader leitor(&entrada, "gif");
        QImage quadro;
        for (int f = 0; f < leitor.imageCount(); ++f)
            quadro = leitor.read().convertToFormat(QImage::Format_RGB32);
        etapas.Fim();
        const QImage png = QuadroFiles::Png(etapas, true, 400, A).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(quadro.size(), png.size());
        // Every pixel of the palette's own colours comes out as it was drawn.
        const std::set<Cor> proprias{A.quadro, A.diagonal, A.grade, A.tracoDiagonal, A.somaMagica, A.ligacao};
        int vistos = 0;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x)
                if (const Cor cor = ACor(png.pixel(x, y)); proprias.count(cor)) {
                    ++vistos;
                    QCOMPARE(ACor(quadro.pixel(x, y)), cor);
                }
        QVERIFY(vistos > 1000);
    }
};

QTEST_MAIN(AltoContrasteTest)
#include "AltoContrasteTest.moc"
