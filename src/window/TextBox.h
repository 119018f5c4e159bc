#pragma once

#include <QLineEdit>
#include <cstdint>
#include <functional>

// A single-line text box that lets the program see, and change or drop, each typed character
// before the box takes it.
class TextBox : public QLineEdit {
public:
    using KeyPressHandler = std::function<void(std::int16_t& KeyAscii)>;

    explicit TextBox(QWidget* pai);
    // Enter and Return arrive as 13; a handler that sets the code to 0 drops the key.
    void SetKeyPressHandler(KeyPressHandler tratador) { aoTeclar_ = std::move(tratador); }

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    KeyPressHandler aoTeclar_;
};
