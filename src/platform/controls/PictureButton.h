#pragma once

#include "platform/controls/Controls.h"

#include <QIcon>

namespace caretide::controls {

// The graphical-style command button: a picture above the caption, the caption wrapped over as many
// lines as the button needs (blanks in it may force a break, as the windows' captions rely on), and a
// back colour of its own given as the platform's colour value (system colours included).
class PictureButton : public CommandButton {
public:
    explicit PictureButton(QWidget *parent = nullptr);

    void setPicture(const QIcon &picture);
    // The back colour as it was set (0x8000000F, the button face, until then).
    unsigned int BackColor() const { return m_backColor; }
    void setBackColor(unsigned int color);

    QSize sizeHint() const override;

    // The room the caption has (the button less its margins) and the room it needs wrapped to that width,
    // each word whole: it is shown whole when the one holds the other.
    QSize captionRoom() const;
    QSize captionNeeds() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon m_picture;
    unsigned int m_backColor;
};

} // namespace caretide::controls
