#pragma once

class QRadioButton;
class MainWindow;

// What the window remembers between runs, per user and never in the
// collection file: its size, place and maximised state, the sort option,
// the page shown and the splitter's positions.
namespace WindowSettings {

// The sort option of the last run; None when there is none.
QRadioButton* rememberedSortOption(MainWindow& window);
// The page of the last run, turned to from code.
void restorePage(MainWindow& window);
// The size and place of the last run, or centred on the first; before the
// window is shown.
void placeWindow(MainWindow& window);
// Once shown, when its frame is known: within the screen as it is now, which
// may be smaller than it was or gone.
void keepOnScreen(MainWindow& window);
void save(MainWindow& window);

} // namespace WindowSettings
