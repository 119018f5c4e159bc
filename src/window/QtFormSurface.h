#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QRectF>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "CoordinateMap.h"
#include "LivePicture.h"
#include "QtMessages.h"
#include "QtSettings.h"
#include "DrawingThrough.h"
#include "FormSurface.h"

class FormWindow;
class QWidget;

// The window runtime on Qt Widgets: FormSurface over one FormWindow and its kept drawing.
class QtFormSurface : public DrawingThrough<FormSurface> {
public:
    explicit QtFormSurface(FormWindow& janela);
    ~QtFormSurface() override;

    FormWindow& Window() { return janela_; }

    float ScreenWidthTwips() override;
    float ScreenHeightTwips() override;
    float TwipsPerPixelX() override;
    float TwipsPerPixelY() override;
    void SetWindowWidth(float twips) override;
    void SetWindowHeight(float twips) override;
    void SetWindowLeft(float twips) override;
    void SetWindowTop(float twips) override;
    float WindowWidth() override;
    float WindowHeight() override;

    void SetTwipScale() override;
    void SetLogicalScale(float x1, float y1, float x2, float y2) override;
    void SetBackColor(Cor cor) override;
    void SetPersistentDrawing(bool ligado) override;
    void SetFullScreen(bool inteira) override;

    void PlaceControl(Controle controle, float left, float top, float width, float height) override;
    void SetControlBackColor(Controle controle, Cor cor) override;
    void SetFocus(Controle controle) override;
    int CheckBoxValue(Controle controle) override;
    void SetCheckBoxValue(Controle controle, int valor) override;
    std::string TextOf(Controle controle) override;
    void SetSelection(Controle controle, int inicio, int comprimento) override;
    void SetControlText(Controle controle, const std::string& texto) override;
    void SetControlEnabled(Controle controle, bool habilitado) override;
    void SetRange(Controle controle, int minimo, int maximo) override;
    void SetValue(Controle controle, int valor) override;
    void SetControlVisibility(Controle controle, Visibilidade visibilidade) override;
    void SetControlTypeScale(Controle controle, double fator, bool encolhe) override;

    std::string GetSetting(const std::string& chave, const std::string& padrao) override
    {
        return ajustes_.GetSetting(chave, padrao);
    }
    void SaveSetting(const std::string& chave, const std::string& valor) override { ajustes_.SaveSetting(chave, valor); }
    void MessageBox(const std::string& texto, int estilo) override { mensagens_.MessageBox(texto, estilo); }
    void SendKeys(const std::string& teclas) override;
    void Announce(const std::string& frase) override;
    void Beep() override { mensagens_.Beep(); }
    void SetTimerInterval(int milissegundos) override;
    void EndProgram() override;
    void ExportQuadro(const Etapas& etapas, bool explicar, const Paleta& cores) override
    {
        mensagens_.ExportQuadro(etapas, explicar, cores);
    }
    void AskQuadroToCheck(int ordem, bool haFicha, std::function<void(const OrigemDoQuadro&)> escolhida) override
    {
        mensagens_.AskQuadroToCheck(ordem, haFicha, std::move(escolhida));
    }

private:
    DrawingSurface& Drawing() override { return picture_; }
    QSizeF Client() const;
    QWidget* ControlWidget(Controle controle) const;
    // Where the picture lands in the kept image, at the window's present size and units.
    PixelPlacement Placement() const;
    // Type follows the logical units' size in pixels; in twips it keeps its points.
    double TextScale() const;
    // The controls placed in logical units and the type, again at the window's present size.
    void Relayout();
    void Place(Controle controle, const QRectF& lugar);
    // Has the window repaint an area just drawn.
    void Show(const QRect& area);

    FormWindow& janela_;
    CoordinateMap mapa_;
    std::map<Controle, QRectF> lugares_;
    // The outer size last asked for, read back exactly as asked.
    float larguraExterna_, alturaExterna_;

    LivePicture picture_;
    // What has been drawn since the window last read the image, as of that reading.
    QRect aRepintar_;
    quint64 leituras_ = 0;
    QtMessages mensagens_;
    QtSettings ajustes_;
};
