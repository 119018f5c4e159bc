#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "Canvas.h"
#include "Controls.h"
#include "FormEvents.h"

class MouseReveal;
class QCheckBox;
class QKeyEvent;
class ScaledStyle;
class TextBox;

// The program's one window, "Form1": the seven designed controls over the kept drawing. It
// raises the program's handlers for the events the program listens to, and nothing else.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    FormWindow();
    ~FormWindow() override;

    // Not owned; nothing is raised until it is set.
    void SetEvents(FormEvents* eventos) { eventos_ = eventos; }
    // Form_Load, then the window opens with the focus in the order box.
    void LoadAndShow();

    QWidget* Control(Controle controle) const;
    // A button keeps its frame and shows the colour flat; other controls fill with it.
    void SetControlBackground(Controle controle, const QColor& cor);
    TextBox* OrderBox() const;
    QCheckBox* CheckBox() const;
    // The play timer: tmrReproducao_Timer every interval; 0 stops it.
    void SetTimerInterval(int milissegundos);
    bool TimerActive() const { return relogio_.isActive(); }

    // From the screen's logical resolution: 15 at 96 dots per inch.
    QPointF TwipsPerPixel() const;
    // The kept drawing follows the client area's size; the user may resize the window.
    void SetClientSize(QSize pixels);
    // Runs on every change of size, before the program hears of it: the layout's own part.
    void OnResize(std::function<void()> relayout) { aoRedimensionar_ = std::move(relayout); }
    // How a point of the client area, in pixels, reads in the program's units: a press on the
    // board is handed on there. None set: the board takes no presses.
    void SetPointToUnits(std::function<QPointF(QPointF)> converte) { pontoEmUnidades_ = std::move(converte); }
    // Every control's type, and the indicators of the check boxes, the slider and the speed
    // box, at their designed size times this.
    void ScaleFonts(double fator);
    // A control's type at this multiple of its designed size, from the next ScaleFonts on.
    void SetTypeScale(Controle controle, double fator) { escalas_[static_cast<std::size_t>(controle)] = fator; }
    // Shown, hidden, or shown while the mouse moves over the window and a few seconds after.
    void SetVisibility(Controle controle, Visibilidade visibilidade);
    Canvas& Drawing() { return canvas_; }
    const QImage& Image() const { return canvas_.Image(); }

    // The window goes at once and every wait gives up; closing it from its frame does the same.
    void End();
    bool Ending() const { return terminando_; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CreateControls();
    void BindEvents();
    void OnFocusChanged(QWidget* agora);
    // A stepping key for the program, unless the focused control keeps it for itself.
    bool HandSteppingKey(QObject* objeto, const QKeyEvent& tecla);
    // A key the board is offered first, for the student's turn.
    bool HandBoardKey(const QKeyEvent& tecla);
    void FollowClientSize();
    template <class Handler>
    void Raise(Handler handler)
    {
        if (!eventos_ || terminando_)
            return;
        handler(*eventos_);
        Served();
    }
    // After a handler: the board tells a screen reader what the program changed on it.
    void Served();

    std::array<QWidget*, QuantidadeDeControles> controles_{};
    std::array<double, QuantidadeDeControles> escalas_ = [] {
        std::array<double, QuantidadeDeControles> um{};
        um.fill(1);
        return um;
    }();
    // The controls that come with the mouse.
    MouseReveal* revelar_ = nullptr;
    ScaledStyle* estilo_ = nullptr;
    QTimer relogio_;
    QMetaObject::Connection aoMudarFoco_;
    FormEvents* eventos_ = nullptr;
    Canvas canvas_;
    // Whether the program was last told that the order box has the focus: a window that
    // loses and regains activation tells it nothing.
    bool caixaComFoco_ = false;
    std::function<void()> aoRedimensionar_;
    std::function<QPointF(QPointF)> pontoEmUnidades_;
    // The program has loaded, and the size it last drew for.
    bool carregada_ = false;
    QSize tamanhoDesenhado_;
    // The focus went from the order box to "Fechar", and the text is still to be judged.
    bool validacaoPendente_ = false;
    bool terminando_ = false;
};
