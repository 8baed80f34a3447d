#include "region_dialog.h"

#include "files/resource_files.h"

#include <cmlib/dib.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace slidora {

namespace {

constexpr int kFrame = 1047, kRegionOn = 1046, kDetect = 1059, kPrevious = 1060, kNext = 1061;
constexpr int kSmallest = 120;
const Rect kSwitchedOff{-1, -1, -1, -1};

} // namespace

RegionDialog::RegionDialog(int index, slidecorex::Analysis& analysis, SlideList& slides, QWidget* parent)
    : ResourceDialog(kRegionDialog, parent), m_analysis(analysis), m_slides(slides), m_index(index)
{
    setAttribute(Qt::WA_MouseTracking);
    setMouseTracking(true);
    for (QWidget* child : findChildren<QWidget*>())
        child->setMouseTracking(true);
    if (auto* frame = control(kFrame))
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(control<QCheckBox>(kRegionOn), &QCheckBox::clicked, this, [this](bool on) {
        // Every change is saved when the slide is left, by mouse or by keyboard.
        m_dirty = true;
        if (on && m_tracker.rect().isEmpty()) {
            const Rect p = m_pictureRect;
            m_tracker.SetTrackRect(p.inflated(-int(0.3 * p.width()), -int(0.3 * p.height())));
        }
        update();
    });
    connect(control<QPushButton>(kDetect), &QPushButton::clicked, this, &RegionDialog::detect);
    connect(control<QPushButton>(kPrevious), &QPushButton::clicked, this, [this] { step(-1); });
    connect(control<QPushButton>(kNext), &QPushButton::clicked, this, [this] { step(1); });
}

void RegionDialog::showEvent(QShowEvent* event)
{
    ResourceDialog::showEvent(event);
    if (m_opened)
        return;
    m_opened = true;
    // The frame has its place once the dialog is shown.
    if (!load(m_index, false)) {
        QTimer::singleShot(0, this, [this] {
            Warn(this, Text(kChooseShowablePictures));
            reject();
        });
    }
}

Rect RegionDialog::area() const
{
    const QWidget* frame = control(kFrame);
    if (!frame)
        return {};
    const Rect r = Rect::FromQRect(QRect(frame->mapTo(this, QPoint(0, 0)), frame->size()));
    return {r.left + 8, r.top + 24, r.right - 8, r.bottom - 12};
}

Rect RegionDialog::FitPicture(QSize size, const Rect& area, double* scale)
{
    const int w = size.width(), h = size.height();
    const int aw = area.width(), ah = area.height();
    const int cx = (area.left + area.right) / 2, cy = (area.top + area.bottom) / 2;
    double s = 1.0;
    bool scaled = false;
    if (w < h) {
        if (ah < h)
            s = double(ah) / h, scaled = true;
    } else if (aw < w) {
        s = double(aw) / w, scaled = true;
        if (h * s > ah)
            s = double(ah) / h;
    } else if (ah < h) {
        s = double(ah) / h, scaled = true;
    }
    *scale = s;
    if (!scaled)
        return {cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h};
    const double left = cx - w * s / 2, top = cy - h * s / 2;
    return {int(left), int(top), int(left + w * s), int(top + h * s)};
}

bool RegionDialog::load(int index, bool detected)
{
    if (index < 0 || index >= m_slides.count())
        return false;
    CSlideItem& slide = m_slides.at(index);
    m_entry = nullptr;
    for (ANALYSIS_ENTRY& entry : m_analysis)
        if (entry.index == index && entry.path == slide.path)
            m_entry = &entry;
    if (!m_entry) {
        m_loaded = false;
        updateControls();
        return false;
    }
    m_index = index;
    CCMDIB dib;
    if (FAILED(dib.Load(m_entry->path, kLoadMain))) {
        m_loaded = false;
        updateControls();
        update();
        return false;
    }
    if (const int orientation = dib.GetOrientationInfo(m_entry->path); orientation > 1)
        dib.RotationFilter2(orientation);
    m_picture = dib.ToImage();

    m_regionOn = false;
    m_dirty = false;
    m_displayFlag = false;
    m_regionInDisplay = {};
    if (!detected)
        m_region = {};
    if (detected) {
        if (m_region.isEmpty())
            QMessageBox::information(this, Text(kProgramCaption), Text(kNoFaceFound));
        else
            m_regionOn = true;
    } else if (m_entry->detected.isEmpty() && m_entry->region.isEmpty()) {
        m_regionOn = false;
    } else if (slide.displayFlag) {
        m_regionInDisplay = slide.displayRect;
        m_displayFlag = true;
        m_regionOn = !slide.displayRect.isEmpty();
    } else {
        // The user's region, else the one that the analysis found.
        m_region = m_entry->region.isEmpty() && m_entry->region != kSwitchedOff ? m_entry->detected : m_entry->region;
        m_regionOn = !m_region.isEmpty();
    }

    m_pictureRect = FitPicture(m_picture.size(), area(), &m_scale);
    m_shown = m_picture.scaled(m_pictureRect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const Rect p = m_pictureRect;
    const int z = m_tracker.handleSize();
    m_tracker.SetBoundRect(p.inflated(z, z));
    m_tracker.SetTrackRect(p.inflated(-int(0.3 * p.width()), -int(0.3 * p.height())));
    m_tracker.setMinimumSize({int(0.15 * p.width() - z), int(0.15 * p.height() - z)});
    auto* on = control<QCheckBox>(kRegionOn);
    if (m_regionOn) {
        on->setChecked(true);
        Rect shown = m_displayFlag ? m_regionInDisplay
                                   : Rect{int(m_region.left * m_scale), int(m_region.top * m_scale),
                                          int(m_region.right * m_scale), int(m_region.bottom * m_scale)};
        m_tracker.SetTrackRect(shown.translated(p.left, p.top));
        m_tracker.setMinimumSize({int(std::min(0.15 * p.width(), double(shown.width())) - z),
                                  int(std::min(0.15 * p.height(), double(shown.height())) - z)});
    } else {
        on->setChecked(false);
    }
    m_loaded = true;
    updateControls();
    update();
    return true;
}

void RegionDialog::updateControls()
{
    auto* on = control<QCheckBox>(kRegionOn);
    auto* ok = control<QPushButton>(1);
    if (m_loaded) {
        const bool large = m_picture.width() > kSmallest && m_picture.height() > kSmallest;
        on->setEnabled(large);
        control(kDetect)->setEnabled(large);
        control(kPrevious)->setEnabled(m_index > 0);
        control(kNext)->setEnabled(m_index + 1 < m_slides.count());
        ok->setEnabled(true);
    } else {
        on->setChecked(false);
        on->setEnabled(false);
        control(kDetect)->setEnabled(false);
        ok->setEnabled(false);
        control(kPrevious)->setEnabled(m_index > 0);
        control(kNext)->setEnabled(m_index + 1 < m_slides.count());
    }
}

void RegionDialog::save()
{
    if (!m_dirty || !m_loaded || !m_entry)
        return;
    CSlideItem& slide = m_slides.at(m_index);
    if (control<QCheckBox>(kRegionOn)->isChecked()) {
        const Rect t = m_tracker.rect().translated(-m_pictureRect.left, -m_pictureRect.top);
        m_regionInDisplay = t;
        const double s = m_scale;
        m_region = {int(t.left / s + 0.5), int(t.top / s + 0.5), int(t.left / s + t.width() / s + 0.5),
                    int(t.top / s + t.height() / s + 0.5)};
        m_displayFlag = true;
        slide.displayRect = m_regionInDisplay;
    } else {
        slide.displayRect = {};
        m_region = kSwitchedOff;
    }
    slide.regionRect = m_region;
    m_entry->region = m_region;
    if (!m_region.isEmpty())
        m_entry->regionFlags |= kRegionSet;
    else
        m_entry->regionFlags &= ~kRegionSet;
    slide.displayFlag = 1;
    slide.regionFlag = m_entry->regionFlags;
    m_changed = true;
    m_dirty = false;
}

void RegionDialog::step(int delta)
{
    save();
    load(m_index + delta, false);
}

void RegionDialog::accepting()
{
    save();
    accept();
}

void RegionDialog::detect()
{
    if (!m_entry)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    slidecorex::Analysis found;
    const slidecorex::CoreResult result =
        slidecorex::SlideCore::Get().analyse({m_entry->path}, found, false, {[this] { repaint(); }, {}});
    QApplication::restoreOverrideCursor();
    if (result != slidecorex::kCoreDone) {
        QMessageBox::information(this, Text(kProgramCaption), Text(kPictureNotExamined));
        return;
    }
    if (!found.empty()) {
        m_region = found.front().detected;
        load(m_index, true);
        m_dirty = true;
    }
}

void RegionDialog::paintEvent(QPaintEvent* event)
{
    ResourceDialog::paintEvent(event);
    QPainter painter(this);
    if (m_loaded) {
        painter.drawImage(m_pictureRect.topLeft(), m_shown);
        if (control<QCheckBox>(kRegionOn)->isChecked())
            m_tracker.Draw(painter);
    } else if (const QWidget* frame = control(kFrame)) {
        painter.drawText(QRect(frame->mapTo(this, QPoint(0, 0)), frame->size()), Qt::AlignCenter | Qt::TextSingleLine,
                         Text(kPictureUnreadable));
    }
}

void RegionDialog::mousePressEvent(QMouseEvent* event)
{
    auto* on = control<QCheckBox>(kRegionOn);
    if (event->button() != Qt::LeftButton || !on->isEnabled() || !on->isChecked())
        return ResourceDialog::mousePressEvent(event);
    const int hit = m_tracker.HitTest(event->position().toPoint());
    if (hit >= CAspectRectTracker::kTopLeft && hit <= CAspectRectTracker::kMiddle) {
        m_tracker.beginTrack(hit, event->position().toPoint());
        m_dirty = true;
    }
}

void RegionDialog::mouseMoveEvent(QMouseEvent* event)
{
    auto* on = control<QCheckBox>(kRegionOn);
    if (!on->isEnabled() || !on->isChecked())
        return;
    if (m_tracker.isTracking()) {
        m_tracker.trackTo(event->position().toPoint());
        update();
    }
    Qt::CursorShape shape = Qt::ArrowCursor;
    CAspectRectTracker::SetHitCursor(m_tracker.HitTest(event->position().toPoint()), &shape);
    setCursor(shape);
}

void RegionDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_tracker.isTracking()) {
        m_tracker.endTrack();
        update();
        return;
    }
    ResourceDialog::mouseReleaseEvent(event);
}

void RegionDialog::keyPressEvent(QKeyEvent* event)
{
    // The arrow keys move the region, with Shift they resize it; the change is saved like one made by mouse.
    auto* on = control<QCheckBox>(kRegionOn);
    const int dx = event->key() == Qt::Key_Left ? -4 : event->key() == Qt::Key_Right ? 4 : 0;
    const int dy = event->key() == Qt::Key_Up ? -4 : event->key() == Qt::Key_Down ? 4 : 0;
    if ((dx || dy) && on->isEnabled() && on->isChecked()) {
        const Rect r = m_tracker.rect();
        const bool resize = event->modifiers() & Qt::ShiftModifier;
        const int hit = resize ? CAspectRectTracker::kBottomRight : CAspectRectTracker::kMiddle;
        const QPoint from = resize ? QPoint(r.right, r.bottom) : r.center();
        m_tracker.beginTrack(hit, from);
        m_tracker.trackTo(from + QPoint(dx, dy));
        m_tracker.endTrack();
        m_dirty = true;
        update();
        return;
    }
    ResourceDialog::keyPressEvent(event);
}

} // namespace slidora
