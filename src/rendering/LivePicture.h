#pragma once

#include <QRect>
#include <functional>

#include "SceneRecorder.h"
#include "ScenePainter.h"

// The drawing verbs painted as they come: each becomes a scene item handed straight to the
// painter, so that a kept image (the window's, a GIF's) follows every verb and no scene piles up.
class LivePicture : public SceneRecorder {
public:
    LivePicture(Canvas& canvas, const PixelPlacement& placement) : canvas_(canvas), painter_(canvas, placement) {}

    // Asked before every item is painted, for a surface whose size or units may have changed.
    void FollowPlacement(std::function<PixelPlacement()> placement) { placement_ = std::move(placement); }
    // Told of the pixels each item changed, as it is painted.
    void OnPainted(std::function<void(const QRect&)> painted) { painted_ = std::move(painted); }

    // The pixels changed since last taken, within the image.
    QRect TakeChanged();

protected:
    void Add(SceneItem&& item) override;

private:
    Canvas& canvas_;
    ScenePainter painter_;
    std::function<PixelPlacement()> placement_;
    std::function<void(const QRect&)> painted_;
    QRect changed_;
};
