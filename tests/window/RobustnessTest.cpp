#include <QtTest>
#include <numeric>
#include <random>

#include "RealWindow.h"
#include "SessionWatch.h"
#include "SweepDriver.h"

namespace {

// The sanitizers slow the program down several times over: fewer sessions, longer patience.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSessions = 200, kAnswerMs = 15000;
#else
constexpr int kSessions = 400, kAnswerMs = 4000;
#endif
constexpr quint32 kSeed = 20240611;

QtMessageHandler testLog = nullptr;

// The offscreen platform says this of every message box it shows; the sweep shows hundreds.
void QuietAboutSizeHints(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (!texto.startsWith("This plugin does not support propagateSizeHints()"))
        testLog(tipo, contexto, texto);
}

int FromEnvironment(const char* nome, int padrao)
{
    bool ok = false;
    const int valor = qEnvironmentVariableIntValue(nome, &ok);
    return ok ? valor : padrao;
}

}  // namespace

// Random sessions of typing, pasting, focus moves, "Ver etapas", "Iniciar", "Próxima", the
// stepping keys, the playback controls, plays left running and "Fechar" on the program's own
// window, during and between constructions. A failure names its seed and
// session; QM_SWEEP_SEED replays it, QM_SWEEP_SESSIONS changes how many sessions run.
class RobustnessTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testLog = qInstallMessageHandler(QuietAboutSizeHints); }
    void cleanupTestCase() { qInstallMessageHandler(testLog); }

    void randomSessionsOnlyEverBuildWholeMagicSquaresAndKeepTheWindowAnswering_data()
    {
        QTest::addColumn<quint32>("seed");
        const auto seed = static_cast<quint32>(FromEnvironment("QM_SWEEP_SEED", int(kSeed)));
        QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
    }
    void randomSessionsOnlyEverBuildWholeMagicSquaresAndKeepTheWindowAnswering()
    {
        QFETCH(quint32, seed);
        const int sessoes = FromEnvironment("QM_SWEEP_SESSIONS", kSessions);
        qInfo("seed %u, %d sessions (replay with QM_SWEEP_SEED=%u)", seed, sessoes, seed);
        std::mt19937 sorte(seed);
        std::array<int, 31> construidas{};
        int deixadas = 0, caixas = 0, verificacoes = 0, fechadas = 0;

        for (int s = 0; s < sessoes; ++s) {
            const QString onde = QString("seed %1, session %2").arg(seed).arg(s);
            QString falha;
            RealWindow w;
            QVERIFY2(w.Open(), qPrintable(onde));
            SweepDriver sessao(w, sorte, std::uniform_int_distribution<int>(10, 40)(sorte), kAnswerMs);
            sessao.where = onde;
            sessao.onFault = [&](const QString& f) {
                if (falha.isEmpty())
                    falha = f;
            };
            SessionWatch vigia(w, [&](const QString& f) { sessao.Fault(f); });

            sessao.Run();

            QVERIFY2(falha.isEmpty(), qPrintable(falha));
            QVERIFY2(w.window.Ending() || !w.window.TimerActive(), qPrintable(onde + ": a play still runs"));
            QVERIFY2(!QApplication::activeModalWidget(), qPrintable(onde + ": a message box is still open"));
            for (std::size_t n = 0; n < construidas.size(); ++n)
                construidas[n] += vigia.builtByOrder[n];
            deixadas += vigia.leftAlone;
            verificacoes += vigia.checks;
            fechadas += w.window.Ending();
            caixas += sessao.messageBoxes;
        }

        QStringList porOrdem;
        for (int n = 3; n <= 30; ++n)
            porOrdem << QString("%1:%2").arg(n).arg(construidas[static_cast<std::size_t>(n)]);
        qInfo("constructions by order %s; presses of Iniciar that did nothing %d; message boxes answered %d; "
              "boards checked %d; sessions closed by Fechar %d",
              qPrintable(porOrdem.join(' ')), deixadas, caixas, verificacoes, fechadas);
        QVERIFY(std::accumulate(construidas.begin(), construidas.end(), 0) > sessoes / 2);
    }
};

QTEST_MAIN(RobustnessTest)
#include "RobustnessTest.moc"
