/*
 * When QM_EXIT_AFTER_FIRST_FRAME is set, a filter goes on the window. At the window's first paint,
 * it queues a call that prints the current time in microseconds and quits. Every event, that paint
 * included, still goes on to the window.
 */
#include "FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>

void FirstFrame::WatchIfAsked(QWidget& janela)
{
    if (!qEnvironmentVariableIsEmpty("QM_EXIT_AFTER_FIRST_FRAME"))
        janela.installEventFilter(new FirstFrame(&janela));
}

bool FirstFrame::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::Paint && !visto_) {
        // Setting the flag here keeps a second paint, arriving before the queued call runs, from
        // queuing another call.
        visto_ = true;
        // A queued call runs once this paint has been drawn and flushed to the screen.
        QMetaObject::invokeMethod(
            this,
            [] {
                using namespace std::chrono;
                const auto agora = duration_cast<microseconds>(system_clock::now().time_since_epoch());
                std::printf("first-frame-us %lld\n", static_cast<long long>(agora.count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(objeto, evento);
}
