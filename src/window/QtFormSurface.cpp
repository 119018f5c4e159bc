/*
 * Carries out the program's window requests on a FormWindow: sizes in twips, a coordinate map in
 * either twips or logical units, control placement, values, text and the timer. Positions go
 * through mapa_ against the present client size. Controls placed in logical units are kept in
 * lugares_ and placed again, with rescaled type, on every resize. Drawing goes to the window's
 * kept image through picture_, and each painted area comes back through Show to be repainted;
 * messages and settings pass on to QtMessages and QtSettings.
 */
#include "QtFormSurface.h"

#include <QApplication>
#include <QtMath>
#include <cmath>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include "DesignedControls.h"
#include "ExplanationLabel.h"
#include "FormWindow.h"
#include "KeyStrokes.h"
#include "QuadroControl.h"
#include "QtConversions.h"
#include "TextBox.h"

namespace {

// The frame and caption bar are taken to be this wide and tall whatever the window manager
// draws, so that a requested outer size always gives the same client area.
constexpr int kFrameAcross = 8, kFrameDown = 34;
// An 800 x 600 screen shows the layout's 1024 units down in 566 pixels.
constexpr double kLeastScale = 0.55;

}  // namespace

QtFormSurface::QtFormSurface(FormWindow& janela)
    : janela_(janela), picture_(janela.Drawing(), {}), mensagens_(janela)
{
    // The picture is given a way to read the present placement rather than a fixed one, so it can
    // follow resizes and changes of units.
    picture_.FollowPlacement([this] { return Placement(); });
    picture_.OnPainted([this](const QRect& area) { Show(area); });
    const QPointF tpp = janela_.TwipsPerPixel();
    // The map starts in twips at the screen's own ratio, and the outer size is the client area
    // plus the assumed frame: at 15 twips per pixel a 792-pixel client reads as (792 + 8) * 15 =
    // 12000 twips across.
    mapa_.UseTwips(tpp.x(), tpp.y());
    larguraExterna_ = float((janela_.width() + kFrameAcross) * tpp.x());
    alturaExterna_ = float((janela_.height() + kFrameDown) * tpp.y());
    janela_.OnResize([this] { Relayout(); });
    // A press is converted against the client size at the moment it happens, not the size when
    // this was set.
    janela_.SetPointToUnits([this](QPointF pixels) {
        const Point u = mapa_.FitTo(Client()).ToUnits({pixels.x(), pixels.y()});
        return QPointF(u.x, u.y);
    });
}

QtFormSurface::~QtFormSurface() = default;

double QtFormSurface::TextScale() const
{
    return mapa_.TextScale(Client(), janela_.logicalDpiY());
}

PixelPlacement QtFormSurface::Placement() const
{
    return {mapa_, Client(), {}, TextScale()};
}

void QtFormSurface::Relayout()
{
    for (const auto& [controle, lugar] : lugares_)
        Place(controle, lugar);
    if (mapa_.Logical())
        janela_.ScaleFonts(TextScale());
}

void QtFormSurface::Place(Controle controle, const QRectF& lugar)
{
    const QPointF canto = mapa_.ToPixels(lugar.left(), lugar.top(), Client());
    const QSizeF tamanho = mapa_.LengthToPixels(lugar.width(), lugar.height(), Client());
    // Lengths are rounded, then taken as their magnitude, whatever sign the map gives them.
    ControlWidget(controle)->setGeometry(qRound(canto.x()), qRound(canto.y()), qAbs(qRound(tamanho.width())),
                                         qAbs(qRound(tamanho.height())));
}

QSizeF QtFormSurface::Client() const
{
    return QSizeF(janela_.Drawing().ClientSize());
}

QWidget* QtFormSurface::ControlWidget(Controle controle) const
{
    return janela_.Control(controle);
}

float QtFormSurface::ScreenWidthTwips()
{
    return float(janela_.screen()->geometry().width() * janela_.TwipsPerPixel().x());
}

float QtFormSurface::ScreenHeightTwips()
{
    return float(janela_.screen()->geometry().height() * janela_.TwipsPerPixel().y());
}

float QtFormSurface::TwipsPerPixelX() { return float(janela_.TwipsPerPixel().x()); }
float QtFormSurface::TwipsPerPixelY() { return float(janela_.TwipsPerPixel().y()); }

void QtFormSurface::SetWindowWidth(float twips)
{
    larguraExterna_ = twips;
    // The twips asked for are stored and read back unchanged; the client width is the outer width
    // in pixels less the frame: 12000 twips at 15 gives 800 - 8 = 792 pixels. The height is left
    // as it is.
    janela_.SetClientSize({qRound(twips / TwipsPerPixelX()) - kFrameAcross, janela_.height()});
}

void QtFormSurface::SetWindowHeight(float twips)
{
    alturaExterna_ = twips;
    janela_.SetClientSize({janela_.width(), qRound(twips / TwipsPerPixelY()) - kFrameDown});
}

void QtFormSurface::SetWindowLeft(float twips)
{
    janela_.move(qRound(twips / TwipsPerPixelX()), janela_.pos().y());
}

void QtFormSurface::SetWindowTop(float twips)
{
    janela_.move(janela_.pos().x(), qRound(twips / TwipsPerPixelY()));
}

float QtFormSurface::WindowWidth() { return larguraExterna_; }
float QtFormSurface::WindowHeight() { return alturaExterna_; }

void QtFormSurface::SetTwipScale()
{
    mapa_.UseTwips(TwipsPerPixelX(), TwipsPerPixelY());
}

void QtFormSurface::SetLogicalScale(float x1, float y1, float x2, float y2)
{
    mapa_.UseLogical(x1, y1, x2, y2);
    // No smaller than the units at the scale of an 800 x 600 screen, the least at which the
    // type of the controls and of the largest boards can still be read.
    janela_.setMinimumSize(qCeil(std::abs(x2 - x1) * kLeastScale), qCeil(std::abs(y2 - y1) * kLeastScale));
    // Controls already placed in logical units, and the type, are redone at once for the new
    // units.
    Relayout();
}

void QtFormSurface::SetBackColor(Cor cor)
{
    janela_.Drawing().Fill(ToQColor(cor));
    janela_.update();
}

void QtFormSurface::SetPersistentDrawing(bool)
{
    // Drawing always goes to the kept image, which is what the window repaints from.
}

void QtFormSurface::Show(const QRect& area)
{
    // Asking the window for a repaint costs about as much as drawing a cell. Until the window
    // next reads the image, the bounds of everything drawn are still to be repainted, and a
    // board's cells soon fall inside them.
    const Canvas& tela = janela_.Drawing();
    // Handouts counts the window's reads of the image; a new count means everything pending has
    // been repainted, so the pending rectangle starts over empty.
    if (tela.Handouts() != leituras_) {
        leituras_ = tela.Handouts();
        aRepintar_ = QRect();
    }
    // An area wholly inside the pending rectangle is already asked for: with (0,0)-(99,99)
    // pending, a cell at (10,10)-(19,19) costs no call. QRect's right and bottom are inclusive,
    // and an empty pending rectangle contains no area.
    if (area.left() >= aRepintar_.left() && area.right() <= aRepintar_.right() && area.top() >= aRepintar_.top() &&
        area.bottom() <= aRepintar_.bottom())
        return;
    aRepintar_ |= area;
    // Growing the rectangle and asking for all of it keeps one region covering every draw since
    // the last read.
    janela_.update(aRepintar_);
}

void QtFormSurface::PlaceControl(Controle controle, float left, float top, float width, float height)
{
    const QRectF lugar(left, top, width, height);
    // A place in logical units follows every later size of the window; one in twips stays.
    if (mapa_.Logical())
        lugares_[controle] = lugar;
    else
        lugares_.erase(controle);
    Place(controle, lugar);
}

void QtFormSurface::SetControlBackColor(Controle controle, Cor cor)
{
    janela_.SetControlBackground(controle, ToQColor(cor));
}

void QtFormSurface::SetFocus(Controle controle)
{
    ControlWidget(controle)->setFocus(Qt::OtherFocusReason);
}

int QtFormSurface::CheckBoxValue(Controle controle)
{
    const auto* caixa = qobject_cast<QCheckBox*>(ControlWidget(controle));
    // Any control that is not a check box reads as 0, as does an unchecked one.
    return caixa && caixa->isChecked() ? 1 : 0;
}

void QtFormSurface::SetCheckBoxValue(Controle controle, int valor)
{
    if (auto* caixa = qobject_cast<QCheckBox*>(ControlWidget(controle)))
        caixa->setChecked(valor != 0);
}

std::string QtFormSurface::TextOf(Controle controle)
{
    QWidget* alvo = ControlWidget(controle);
    QString texto;
    // Text boxes, buttons and labels give their text; any other control gives an empty string.
    if (const auto* caixa = qobject_cast<QLineEdit*>(alvo))
        texto = caixa->text();
    else if (const auto* botao = qobject_cast<QAbstractButton*>(alvo))
        texto = botao->text();
    else if (const auto* rotulo = qobject_cast<QLabel*>(alvo))
        texto = rotulo->text();
    return texto.toStdString();
}

void QtFormSurface::SetSelection(Controle controle, int inicio, int comprimento)
{
    auto* caixa = qobject_cast<QLineEdit*>(ControlWidget(controle));
    if (!caixa)
        return;
    // The program counts characters; the box counts UTF-16 units, two for a character past U+FFFF.
    const QString texto = caixa->text();
    auto unidades = [&texto](int caracteres) {
        qsizetype u = 0;
        // Characters past the end of the text add nothing, so a selection runs at most to the end.
        // Worked: for 'a', one character past U+FFFF, then 'b', inicio 1 and comprimento 1 give
        // units 1 to 3, a selection of 2 units starting at 1.
        for (int c = 0; c < caracteres && u < texto.size(); ++c)
            u += (texto.at(u).isHighSurrogate() && u + 1 < texto.size()) ? 2 : 1;
        return u;
    };
    const qsizetype inicioU = unidades(inicio);
    caixa->setSelection(int(inicioU), int(unidades(inicio + comprimento) - inicioU));
}

void QtFormSurface::SetControlText(Controle controle, const std::string& texto)
{
    QWidget* alvo = ControlWidget(controle);
    if (auto* botao = qobject_cast<QAbstractButton*>(alvo))
        botao->setText(ToQString(texto));
    else if (auto* rotulo = qobject_cast<QLabel*>(alvo)) {
        rotulo->setText(ToQString(texto));
        // The label is named for screen readers with the text it ended up showing.
        NameLabelForReaders(controle, rotulo, rotulo->text());
    }
}

void QtFormSurface::SetControlEnabled(Controle controle, bool habilitado)
{
    ControlWidget(controle)->setEnabled(habilitado);
}

void QtFormSurface::SetRange(Controle controle, int minimo, int maximo)
{
    QWidget* alvo = ControlWidget(controle);
    // The control's signals are held while the program sets it, so its change handlers do not run
    // for the program's own change; the blocker releases them when the method returns.
    const QSignalBlocker calado(alvo);
    if (auto* barra = qobject_cast<QAbstractSlider*>(alvo))
        barra->setRange(minimo, maximo);
    else if (auto* caixa = qobject_cast<QSpinBox*>(alvo))
        caixa->setRange(minimo, maximo);
}

void QtFormSurface::SetValue(Controle controle, int valor)
{
    QWidget* alvo = ControlWidget(controle);
    const QSignalBlocker calado(alvo);
    if (auto* barra = qobject_cast<QAbstractSlider*>(alvo))
        barra->setValue(valor);
    else if (auto* caixa = qobject_cast<QSpinBox*>(alvo))
        caixa->setValue(valor);
}

void QtFormSurface::SendKeys(const std::string& teclas)
{
    // Keys go to the application's focused widget, else the window's focus widget, else the window
    // itself; being posted, they arrive after this call returns.
    QWidget* alvo = QApplication::focusWidget();
    if (!alvo)
        alvo = janela_.focusWidget() ? janela_.focusWidget() : &janela_;
    PostKeys(alvo, ParseKeys(teclas));
}

void QtFormSurface::Announce(const std::string& frase)
{
    // The board control is cast to QuadroControl and handed the phrase.
    static_cast<QuadroControl*>(ControlWidget(Controle::picQuadro))->Anuncia(ToQString(frase));
}

void QtFormSurface::SetTimerInterval(int milissegundos)
{
    // Once the window is ending any interval becomes 0, which stops the timer, so no tick follows
    // End.
    janela_.SetTimerInterval(janela_.Ending() ? 0 : milissegundos);
}

void QtFormSurface::EndProgram()
{
    janela_.End();
}

void QtFormSurface::SetFullScreen(bool inteira)
{
    if (inteira)
        janela_.showFullScreen();
    else
        janela_.showNormal();
}

void QtFormSurface::SetControlVisibility(Controle controle, Visibilidade visibilidade)
{
    janela_.SetVisibility(controle, visibilidade);
}

void QtFormSurface::SetControlTypeScale(Controle controle, double fator, bool encolhe)
{
    janela_.SetTypeScale(controle, fator);
    // Only an ExplanationLabel takes the shrink flag; other controls ignore it.
    if (auto* rotulo = dynamic_cast<ExplanationLabel*>(janela_.Control(controle)))
        rotulo->SetShrinks(encolhe);
    // In logical units the type is rescaled at once; in twips the factor waits for the next
    // ScaleFonts.
    if (mapa_.Logical())
        janela_.ScaleFonts(TextScale());
}
