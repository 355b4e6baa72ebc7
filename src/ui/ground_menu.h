#pragma once

#include <QMenu>
#include <vector>

namespace quandrel {

struct GroundPreset;
class TForm1;

// The "Грунт" submenu of the main window: ideal ground, then every standard
// ground with its EPS and Sigma. Choosing a ground writes the EPS and Sigma
// texts as a user would type them (unticking the ideal-ground box first
// where it is ticked); ideal ground ticks the box. When it opens, it marks
// the ground the fields hold.
class GroundMenu : public QMenu {
    Q_OBJECT

  public:
    explicit GroundMenu(TForm1* form);
    // Its title and items in the windows' language.
    void Retranslate();

  private:
    void choose(const GroundPreset& preset);
    void markCurrent();

    TForm1* form_;
    QAction* ideal_;
    std::vector<QAction*> presetItems_;  // in the order of the presets' table
};

// The caption of the preset the EPS and Sigma texts of `form` give, in the
// windows' language; empty where they give none.
QString MatchingGroundCaption(const TForm1& form);

// A preset's caption in the windows' language.
QString GroundCaption(const GroundPreset& preset);

}  // namespace quandrel
