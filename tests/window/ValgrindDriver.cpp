#include <QApplication>
#include <QGenericPlugin>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdio>

namespace {

QWidget* Form1()
{
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela->windowTitle() == "Form1" && janela->isVisible())
            return janela;
    return nullptr;
}

QPushButton* Button(QWidget* janela, const QString& texto)
{
    for (auto* botao : janela->findChildren<QPushButton*>())
        if (botao->text() == texto)
            return botao;
    return nullptr;
}

// Drives the unchanged program from inside its process, for a memory checker on a platform
// that takes no outside input: types 30 into the order box, presses "Iniciar", and once the
// construction has moved the focus to the board, steps back and forth with the keys, starts a
// play and presses "Fechar" during it. The program then ends on its own.
class Driver : public QObject {
public:
    Driver()
    {
        connect(&relogio_, &QTimer::timeout, this, &Driver::Step);
        relogio_.start(100);
    }

private:
    void Step()
    {
        QWidget* janela = Form1();
        if (++voltas_ > 3000) {  // five minutes, even at a memory checker's pace
            std::fprintf(stderr, "qmdriver: gave up at step %d\n", etapa_);
            QCoreApplication::exit(3);
        } else if (!janela || !qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            if (etapa_ == 1 && janela)
                Finish(janela);
        } else if (etapa_ == 0) {
            etapa_ = 1;
            QTest::keyClicks(QApplication::focusWidget(), "30");
            QTest::mouseClick(Button(janela, "Iniciar"), Qt::LeftButton);
        }
    }
    void Finish(QWidget* janela)
    {
        QWidget* quadro = QApplication::focusWidget();
        if (!quadro || quadro->accessibleName() != QString::fromUtf8("Quadrado"))
            return;
        for (Qt::Key tecla : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Space})
            QTest::keyClick(quadro, tecla);
        QPushButton* fechar = Button(janela, "Fechar");
        const QString ordem = janela->findChild<QLineEdit*>()->text();
        if (ordem != "30") {
            std::fprintf(stderr, "qmdriver: the order box holds %s\n", qPrintable(ordem));
            QCoreApplication::exit(3);
            return;
        }
        etapa_ = 2;
        std::fprintf(stderr, "qmdriver: the construction of order 30 was stepped, played and closed\n");
        relogio_.stop();
        QTest::mouseClick(fechar, Qt::LeftButton);
    }

    QTimer relogio_;
    int etapa_ = 0, voltas_ = 0;
};

}  // namespace

// Loaded by name through QT_QPA_GENERIC_PLUGINS=qmdriver, with QT_PLUGIN_PATH naming the
// folder that holds generic/.
class DriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "ValgrindDriver.json")
public:
    QObject* create(const QString& chave, const QString&) override
    {
        return chave.compare("qmdriver", Qt::CaseInsensitive) == 0 ? new Driver : nullptr;
    }
};

#include "ValgrindDriver.moc"
