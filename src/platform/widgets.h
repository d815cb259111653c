#pragma once

// Inside the platform layer only: the Qt widgets behind the controls.

#include "forms.h"
#include "window.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace platform_detail {

// A widget that paints the windowless children of its control after its own face.
class HostWidget : public QWidget {
public:
    HostWidget(TWinControl& control, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Paints the widget's own face before the windowless children.
    virtual void PaintFace(QPainter&) {}

    TWinControl& control_;
};

class PanelWidget : public HostWidget {
public:
    explicit PanelWidget(TPanel& panel);

protected:
    void PaintFace(QPainter& painter) override;
};

class FormWidget : public HostWidget {
public:
    explicit FormWidget(TForm& form);

protected:
    void PaintFace(QPainter& painter) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

class EditWidget : public QWidget {
public:
    explicit EditWidget(TEdit& edit);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TEdit& edit_;
};

// Every spin edit's widget commits its text (clamps it) when asked; a click on a button asks all of
// its window's spin edits first, as the click takes the focus from them.
class CommittingWidget {
public:
    virtual ~CommittingWidget() = default;
    virtual void Commit() = 0;
};
void CommitEditors(QWidget* window);

} // namespace platform_detail
