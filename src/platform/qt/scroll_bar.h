// A scroll bar that reports what the user does as scroll codes (platform::ScrollCode) and
// whose thumb only the program moves, as the scroll handlers expect: after an arrow or a
// trough click the thumb stays where it was until SetPosition is called.
#pragma once

#include <QScrollBar>
#include <functional>
#include <utility>

namespace platform::qt {

class StepScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    // code: platform::ScrollCode; position: the thumb position for kThumbTrack and
    // kThumbPosition, else 0.
    using Handler = std::function<void(int code, int position)>;

    StepScrollBar(Qt::Orientation orientation, QWidget* parent, Handler handler);

    // Neither call reports anything back to the handler.
    void SetRange(int minimum, int maximum);
    void SetPosition(int position);  // clamped to the range
    std::pair<int, int> Range() const { return {minimum_, maximum_}; }
    int Position() const { return position_; }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void OnAction(int action);
    void OnReleased();
    void ShowPosition();

    Handler handler_;
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
    bool pressed_ = false;
};

}  // namespace platform::qt
