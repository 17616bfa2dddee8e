#pragma once

#include "CollectionResult.h"
#include "fillTree.h"
#include "WindowControls.h"
#include "Session.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

class CollectionCommands;
class DiscPage;
struct DiscColumn;
class FindCommands;
class FindFilter;
class DetailsView;
class FocusValidator;
class LoanMenu;
class PaneSplitter;
class StatsCommand;
class QComboBox;
class QMenu;
class AboutDialog;
struct TreeNode;

// The main window: the sort options and the collection tree on the left, the
// four pages of the current DVD on the right. Loading it opens the collection.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static inline const QString englishCaption = QStringLiteral("Reelbox - Your Handy Film Shelf");
    static QString caption() { return tr("Reelbox - Your Handy Film Shelf"); }

    explicit MainWindow(const CollectionLocation& location, QWidget* parent = nullptr);
    ~MainWindow() override;

    Session& global() { return m_session; }
    WindowControls& controls() { return m_c; }
    const WindowControls& controls() const { return m_c; }

    void fillTree(const QString& categoryWord, qint32 id);
    // Selects the DVD's node and opens the DVD on the pages; 0 leaves all as it is.
    void reopenDisc(qint32 id);
    // Opens the DVD on the pages; false when it is no longer in the file.
    bool openDisc(qint32 id);
    void showNothingOpen();
    QString sortWord() const;
    // Editors checked before the focus leaves them are registered here.
    FocusValidator& focusValidator() { return *m_validator; }
    // Which DVDs the find shows; the views show only those.
    FindFilter& findFilter();
    // Puts the text in the find box, as if typed.
    void findText(const QString& text);
    DetailsView& details() { return *m_details; }
    PaneSplitter& paneSplitter() { return *m_split; }
    // The holder of the sort options: disabled, it disables them all.
    QWidget* sortHolder() const { return m_sortHolder; }
    // Close the open DVD and the connection, and open the collection file
    // anew with nothing open (around a restore that replaces the file).
    void closeCollection();
    void reopenCollection();
    // Closes the open DVD and collection and opens the one at the location
    // with nothing open; one that cannot be opened leaves the open one as it was.
    CollectionResult openCollection(const CollectionLocation& location);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class ImportCommand;
    friend class UndoHistory;
    friend class FindCommands;
    friend class DetailsView;
    friend class LoanMenu;
    void buildWindow();
    void layOutWindow(QWidget* central, QWidget* pageArea);
    void buildMenus();
    void buildDiscMenu();
    void addQuit(QMenu* fileMenu);
    void buildBackupCommands();
    void wireFindToViews();
    void wireEvents();
    void wireEditors();
    void wirePages();
    void wireDragDrop();
    void wireCollectionViews();
    void discAdded(qint32 id);
    void discRemoved(qint32 id);
    void discChanged(qint32 id, const QStringList& columns);
    void lookupsChanged();
    void collectionReplaced();
    void catchUpTree();
    void startUp();
    void fillCombo(const QString& comboName);
    LookupBinding& lookup(const QString& column);
    CategoryList categoryListFor(const QString& categoryWord);

    void openSelectedDisc();
    void nodeExpanded(TreeNode* node);
    void nodeCollapsed(TreeNode* node);
    void showSelectedPage();
    void sortBy(const QString& categoryWord);
    // The four pages, in the order of their tabs.
    std::array<DiscPage*, 4> discPages() const;
    // Shows the current DVD on the page of the selected tab.
    void showDiscPage();
    void showCover(bool front);
    void writeEdit(DiscPage& page, const DiscColumn* field, const QVariant& value);
    void showAsStored(const DiscColumn& field);
    void startNewDisc();
    void addTypedDisc();
    void deleteHighlightedDisc();
    QString deletionQuestion();
    void refreshDeleteCommand();
    void wireDeleteCommand();
    void newTitleEdited();
    void treePressed(Qt::MouseButton button, const QPoint& point);
    void treeMouseMoved(Qt::MouseButtons buttons, const QPoint& point);
    void treeDragMoved(const QPoint& point);
    void treeDropped(const QPoint& point);
    TreeNode* draggedNode() const;

    void wireCoverPage();
    void toggleFrontBack();
    void loadPicture();

    void addExportCommands(QMenu* fileMenu);
    void printList();
    void showAbout();
    void loadCollection(const CollectionLocation& location);
    void collectionOpened();

    Session m_session;
    WindowControls m_c;
    QPointer<AboutDialog> m_aboutDialog;
    FocusValidator* m_validator = nullptr;
    CollectionCommands* m_collectionCommands = nullptr;
    DetailsView* m_details = nullptr;
    StatsCommand* m_statsCommand = nullptr;
    LoanMenu* m_loanMenu = nullptr;
    PaneSplitter* m_split = nullptr;
    QWidget* m_sortHolder = nullptr;
    // The drag source, held by its key: a rebuilt tree leaves no stale node behind.
    QString dragNodeKey;
    bool dragging = false;
    // A change the tree's nodes could not follow: built anew once the commit's
    // announcements are done.
    bool m_treeStale = false;
    // Last, so that it leaves the connection before the collection closes.
    std::unique_ptr<FindCommands> m_findCommands;
};
