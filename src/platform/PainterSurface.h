#pragma once

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <optional>

#include "OffscreenSurface.h"

// A board drawn as shapes and text on any painter: an SVG or a PDF, where every number stays
// text that can be searched and copied, and lines stay sharp at any zoom. A logical rectangle
// is fitted into a rectangle of the painter's device at one factor on both axes, centred.
class PainterSurface : public OffscreenSurface {
public:
    PainterSurface(QPainter& pintor, const QRectF& logico, const QRectF& alvo);

    void DrawLine(float x1, float y1, float x2, float y2, std::optional<Cor> cor = {}) override;
    void DrawBox(float x1, float y1, float x2, float y2, std::optional<Cor> cor = {}) override;
    using OffscreenSurface::PrintLine;
    void PrintLine(const std::string& texto) override;
    void PrintCentred(std::int16_t numero, float x1, float y1, float x2, float y2) override;

    QPointF ToDevice(float x, float y) const;
    // Device units to a logical unit.
    double Scale() const { return escala_; }

private:
    QPen Pen(std::optional<Cor> cor) const;
    const QFont& Font();

    QPainter& pintor_;
    QPointF origemLogica_, origemAlvo_;
    double escala_;
};
