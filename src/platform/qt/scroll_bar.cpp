#include "platform/qt/scroll_bar.h"

#include <QSignalBlocker>
#include <algorithm>

#include "platform/platform.h"

namespace platform::qt {

StepScrollBar::StepScrollBar(Qt::Orientation orientation, QWidget* parent, Handler handler)
    : QScrollBar(orientation, parent), handler_(std::move(handler)) {
    setFocusPolicy(Qt::NoFocus);
    // A small thumb of fixed size, whatever the range.
    setPageStep(1);
    setSingleStep(1);
    QScrollBar::setRange(minimum_, maximum_);
    connect(this, &QAbstractSlider::actionTriggered, this, &StepScrollBar::OnAction);
    connect(this, &QAbstractSlider::sliderReleased, this, &StepScrollBar::OnReleased);
}

void StepScrollBar::SetRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    position_ = std::clamp(position_, std::min(minimum, maximum), std::max(minimum, maximum));
    ShowPosition();
}

void StepScrollBar::SetPosition(int position) {
    position_ = std::clamp(position, std::min(minimum_, maximum_), std::max(minimum_, maximum_));
    ShowPosition();
}

void StepScrollBar::ShowPosition() {
    const QSignalBlocker blocker(this);
    QScrollBar::setRange(std::min(minimum_, maximum_), std::max(minimum_, maximum_));
    setValue(position_);
}

void StepScrollBar::OnAction(int action) {
    int code = -1;
    switch (action) {
        case SliderSingleStepSub: code = kLineUp; break;
        case SliderSingleStepAdd: code = kLineDown; break;
        case SliderPageStepSub: code = kPageUp; break;
        case SliderPageStepAdd: code = kPageDown; break;
        case SliderToMinimum: code = kTop; break;
        case SliderToMaximum: code = kBottom; break;
        case SliderMove:
            if (isSliderDown()) {
                // The thumb follows the pointer while it is dragged.
                if (handler_) handler_(kThumbTrack, sliderPosition());
                return;
            }
            // The wheel: one line step in its direction.
            if (sliderPosition() != position_)
                code = sliderPosition() < position_ ? kLineUp : kLineDown;
            break;
        default: break;
    }
    // Qt has already moved the thumb: put it back, the handler decides where it goes.
    setSliderPosition(position_);
    if (code >= 0 && handler_) handler_(code, 0);
}

void StepScrollBar::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    QScrollBar::mousePressEvent(event);
}

void StepScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    QScrollBar::mouseReleaseEvent(event);
    // Every click ends with an end-of-scroll code, after the thumb position of a drag.
    if (pressed_ && handler_) handler_(kEndScroll, 0);
    pressed_ = false;
}

void StepScrollBar::OnReleased() {
    const int released = sliderPosition();
    if (handler_) handler_(kThumbPosition, released);
    // The thumb shows the position the handler chose (the old one when it chose none).
    setSliderPosition(position_);
    ShowPosition();
}

}  // namespace platform::qt
