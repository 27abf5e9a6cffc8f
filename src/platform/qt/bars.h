// The toolbar and the status bar: children of the client view, laid over its top and bottom.
#pragma once

#include <QString>
#include <QWidget>
#include <map>
#include <vector>

#include "platform/platform.h"

class QToolButton;

namespace platform::qt {

class ToolbarWidget : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kHeight = 33;

    // The buttons of res::ToolbarButtons() in their initial states.
    explicit ToolbarWidget(QWidget* parent);
    void SetState(int command, ToolState state);
    ToolState State(int command) const;
    QToolButton* Button(int command) const;  // nullptr when there is none

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct Entry {
        QToolButton* button = nullptr;
        ToolState state = ToolState::Enabled;
    };
    QWidget* strip_ = nullptr;  // holds the buttons, inside the frame line
    std::map<int, Entry> buttons_;
};

class StatusBarWidget : public QWidget {
    Q_OBJECT
  public:
    explicit StatusBarWidget(QWidget* parent);
    int PreferredHeight() const;

    // Right edges in pixels; -1 runs to the right end of the bar.
    void SetParts(const std::vector<int>& rightEdges);
    void SetText(int part, const QString& text, bool popout);
    void SetTip(int part, const QString& tip);
    const std::vector<int>& Parts() const { return edges_; }
    QString Text(int part) const;
    QString Tip(int part) const;
    // The rectangle of a part in the bar's coordinates; empty when there is no such part.
    QRect PartRect(int part) const;
    // The text as the part draws it, without its leading tabs: whole when it fits, else
    // without its outer blanks, else cut with an ellipsis.
    QString ShownText(int part) const;
    // Where the part places its text: one leading tab centres it, two put it at the right.
    Qt::Alignment TextAlignment(int part) const;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Part {
        QString text;
        QString tip;
        bool popout = false;
    };
    int PartAt(QPoint position) const;
    bool Fits(const QString& text, const QRect& part) const;

    std::vector<int> edges_{-1};
    std::map<int, Part> parts_;
};

}  // namespace platform::qt
