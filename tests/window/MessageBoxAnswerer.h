#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <functional>

// Presses OK on every message box that opens, and counts them and keeps what they showed.
class MessageBoxAnswerer : public QObject {
public:
    int answered = 0;
    QStringList texts;
    std::function<void()> beforeAnswer;

    MessageBoxAnswerer()
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (caixa && caixa->isVisible()) {
                ++answered;
                texts << caixa->text();
                if (beforeAnswer)
                    beforeAnswer();
                caixa->done(QMessageBox::Ok);
            }
        });
        timer_.start(20);
    }

private:
    QTimer timer_;
};
