#pragma once

// The effect slide show of the view: its settings, the analysis of the slides that the slide show core keeps, the
// scenario built from them, the preview, the region of each picture and the export to a video file. The view owns
// it; user-interface thread only.

#include "effect_settings.h"

#include <slidecorex/slide_core.h>

#include <QStringList>

class QWidget;

namespace slidora {

class CSlidoraView;
class SlideList;

class EffectShow
{
public:
    explicit EffectShow(CSlidoraView& view);
    ~EffectShow();

    EffectSettings& settings() { return m_settings; }
    const SlideList& slides() const;
    slidecorex::Analysis& analysis() { return m_analysis; }

    /// The settings dialog (the view's button 16007).
    void editSettings();
    /// The player (the view's button 16008), after a new scenario where the old one is out of date.
    void preview();
    /// The region dialog for the selected slide.
    void editRegion();
    /// The choice of format, then the export (the write command in the effect kind).
    void save();

    /// Whether the analysis holds, for each slide handed to the core, an entry with its index and path.
    bool analysisMatches() const;
    /// Analyses the slides again, with their regions; the scenario is then out of date.
    void rebuildAnalysis();

    /// The slides handed to the core: at most `EffectSlideFileMax`.
    QStringList corePaths() const;
    /// What the core builds the scenario from, as the settings say.
    slidecorex::ScenarioChoice scenarioChoice() const;
    static int SlideLimit();
    /// Initialises the core once per process; false with `kEffectShowNotMade`.
    static bool InitialiseCore(QWidget* owner);

private:
    /// Asks about the damaged pictures of the show, as many as the show holds; the core's scenario then leaves those
    /// skipped out as if they were not slides, and `narrowed` is set. False when the user cancelled or no picture is
    /// left: nothing is to be written.
    bool leaveOutDamaged(bool& narrowed);

    CSlidoraView& m_view;
    EffectSettings m_settings;
    slidecorex::Analysis m_analysis;
};

} // namespace slidora
