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
#include "FormSurface.h"

class FormWindow;
class QSettings;
class QWidget;

// The window runtime on Qt Widgets: FormSurface over one FormWindow and its kept drawing.
class QtFormSurface : public FormSurface {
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

    void SetFontName(const std::string& nome) override;
    void SetFontSize(float pontos) override;
    void SetForeColor(Cor cor) override;
    void SetFillColor(Cor cor) override;
    void SetFillStyle(int estilo) override;
    void SetLineWidth(int pixels) override;
    void SetTextX(float x) override;
    void SetTextY(float y) override;
    void DrawLine(float x1, float y1, float x2, float y2, std::optional<Cor> cor = {}) override;
    void DrawBox(float x1, float y1, float x2, float y2, std::optional<Cor> cor = {}) override;
    void PrintLine(const std::string& texto) override;
    void PrintLine(std::int16_t numero) override;
    void PrintCentred(std::int16_t numero, float x1, float y1, float x2, float y2) override;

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

    std::string GetSetting(const std::string& chave, const std::string& padrao) override;
    void SaveSetting(const std::string& chave, const std::string& valor) override;
    void MessageBox(const std::string& texto, int estilo) override;
    void SendKeys(const std::string& teclas) override;
    void Beep() override;
    void SetTimerInterval(int milissegundos) override;
    void EndProgram() override;
    void ExportBoard(const Etapas& etapas, bool explicar) override;

private:
    QSizeF Client() const;
    QWidget* ControlWidget(Controle controle) const;
    // The font in force, made once for each face, size and scale rather than for every line printed.
    const QFont& Font();
    // Type follows the logical units' size in pixels; in twips it keeps its points.
    double TextScale() const;
    // The controls placed in logical units and the type, again at the window's present size.
    void Relayout();
    void Place(Controle controle, const QRectF& lugar);
    // Has the window repaint an area just drawn.
    void Show(const QRect& area);
    QSettings& Settings();

    FormWindow& janela_;
    CoordinateMap mapa_;
    std::map<Controle, QRectF> lugares_;
    // The outer size last asked for, read back exactly as asked.
    float larguraExterna_, alturaExterna_;

    std::string fonteNome_ = "Times New Roman";
    float fontePontos_ = 8.25f;
    std::optional<QFont> fonte_;
    QColor corFrente_ = Qt::black, corPreenchimento_ = Qt::black;
    int estiloPreenchimento_ = 1, larguraLinha_ = 1;
    float textoX_ = 0, textoY_ = 0;
    // What has been drawn since the window last read the image, as of that reading.
    QRect aRepintar_;
    quint64 leituras_ = 0;
    // Opened on the first setting asked for, and kept: opening finds and reads the files again.
    std::unique_ptr<QSettings> ajustes_;
};
