#pragma once

// The region of a picture for the effect slide show: the slide's picture scaled into a frame, with a tracker of fixed
// ratio for its region, the core's detection of it and steps to the slides before and after. Every region that is
// left is saved into its slide and its analysis entry, also when the dialog is then cancelled. For the
// user-interface thread.

#include "aspect_rect_tracker.h"

#include "dialogs/resource_dialog.h"
#include "slides/slide_list.h"

#include <slidecorex/slide_core.h>

#include <QImage>

namespace slidora {

class RegionDialog : public ResourceDialog
{
    Q_OBJECT

public:
    RegionDialog(int index, slidecorex::Analysis& analysis, SlideList& slides, QWidget* parent);

    /// Whether any slide's region was saved.
    bool changed() const { return m_changed; }
    int currentIndex() const { return m_index; }
    bool isLoaded() const { return m_loaded; }
    const CAspectRectTracker& tracker() const { return m_tracker; }
    const Rect& pictureRect() const { return m_pictureRect; }
    double scale() const { return m_scale; }

    /// The picture's rectangle in the area for a picture of `size`, and the scale.
    static Rect FitPicture(QSize size, const Rect& area, double* scale);

protected:
    void accepting() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool load(int index, bool detected);
    void save();
    void updateControls();
    void step(int delta);
    void detect();
    Rect area() const;

    slidecorex::Analysis& m_analysis;
    SlideList& m_slides;
    int m_index;
    bool m_changed = false;
    bool m_dirty = false;
    bool m_loaded = false;
    bool m_regionOn = false;
    Rect m_region;
    bool m_displayFlag = false;
    Rect m_regionInDisplay;
    Rect m_pictureRect;
    double m_scale = 1.0;
    QImage m_picture;
    QImage m_shown;
    CAspectRectTracker m_tracker;
    ANALYSIS_ENTRY* m_entry = nullptr;
    bool m_opened = false;
};

} // namespace slidora
