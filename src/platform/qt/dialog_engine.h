// Modal dialogs built from templates (resources/dialog_template.h); the dialog procedure of
// the system receives the user's actions as DialogEvents.
#pragma once

#include <QDialog>
#include <QImage>
#include <map>

#include "platform/platform.h"
#include "render/surface.h"
#include "resources/dialog_template.h"

class QButtonGroup;

namespace platform {

namespace qt {
class TemplateDialog;
}

struct DialogObject {
    struct Control {
        ControlKind kind = ControlKind::Static;
        unsigned flags = kNoFlags;
        QWidget* widget = nullptr;
        QButtonGroup* group = nullptr;  // radio buttons
        QString text;                   // labels: the text as set, access letters included
        QRect placed;                   // the template's geometry, in pixels
    };

    const DialogTemplate* layout = nullptr;
    DialogProcedure procedure;
    qt::TemplateDialog* dialog = nullptr;
    std::map<int, Control> controls;
    vf::Surface surface;
    bool ended = false;
    bool focusChosen = false;  // the procedure put the focus on a control
    int result = 0;
    bool paintWanted = true;
    int quiet = 0;  // while the program itself changes controls, nothing is reported

    // Hands an event to the procedure, unless the dialog has ended or is being changed by
    // the program; then shows what the procedure drew on the surface.
    void Send(DialogEventKind kind, int control = 0, int code = 0);
    Control* Find(int control);
};

namespace qt {

// Keeps DialogObject::quiet raised for its lifetime.
struct Quiet {
    explicit Quiet(DialogObject& object) : object_(object) { ++object_.quiet; }
    ~Quiet() { --object_.quiet; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

  private:
    DialogObject& object_;
};

class TemplateDialog : public QDialog {
    Q_OBJECT
  public:
    TemplateDialog(DialogObject& object, QWidget* parent);
    // Dialog units of the template's font to pixels, rounded as the original system does.
    int PixelsX(int dialogUnits) const;
    int PixelsY(int dialogUnits) const;

  public slots:
    void reject() override;  // Escape and the close box: the procedure decides

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void AddControl(const ControlTemplate& control, QButtonGroup*& radioGroup);
    void WidenCutButtons();
    DialogObject& object_;
    int baseX_ = 6;
    int baseY_ = 13;
    QSize templateSize_;
    QImage band_;  // the rows of the surface on their way to the screen
};

}  // namespace qt
}  // namespace platform
