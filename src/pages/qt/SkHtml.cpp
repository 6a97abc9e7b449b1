/*
 * Routes the page view's link activations through HotSpotClick, which sorts each target with
 * ClassifyLink and then raises a command string through OnCommand, opens it with the shell, hands
 * a picture to OnEnlargePicture or ShowPicture, or follows it in the view. An event filter on the
 * browser's viewport sees each mouse release before the browser does, so it can record the raw
 * link under the pointer in clicked_href_ for the anchorClicked handler to read. The same filter
 * drives drag scrolling and the window-move press. After loads and history moves, SyncTree keeps a
 * linked tree on the shown page's node, and MakeHtmlClass registers the element's keys and html_*
 * commands.
 */
#include "pages/qt/SkHtml.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCursor>

#include "archive/Pack.h"
#include "common/Helpers.h"
#include "common/Platform.h"
#include "common/qt/QtText.h"
#include "common/ConvertError.h"
#include "elements/qt/ElementClass.h"
#include "elements/qt/SkForm.h"
#include "elements/qt/SkLabel.h"
#include "pages/qt/PrintPreview.h"
#include "elements/qt/SkTree.h"
#include "elements/qt/SkTreeEx.h"
#include "pages/PageRules.h"
#include "pages/qt/FrmViewPic.h"

namespace remont {

TSkHtml::TSkHtml(QWidget* parent) : THtmlEx(parent) {
  // Mouse events arrive at the viewport, not at the browser, so the filter has to sit there; the
  // destructor removes it again.
  Viewer()->viewport()->installEventFilter(this);
  connect(Viewer(), &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    // The link as written: a URL would lower-case schemes and hosts and refuse
    // targets that are no URL at all. A mouse click left it in clicked_href_,
    // a key press on a link has it under the cursor.
    QString href = clicked_href_;
    // Cleared at once, so a later keyboard activation never picks up the target of an earlier
    // mouse click.
    clicked_href_.clear();
    if (QUrl(href) != url) href.clear();  // a release over a link that was no click of it
    if (href.isEmpty()) href = Viewer()->textCursor().charFormat().anchorHref();
    // Last resort: the percent-decoded form of the encoded URL, for activations that left neither
    // a recorded click nor an anchor under the cursor.
    if (href.isEmpty()) href = QUrl::fromPercentEncoding(url.toEncoded());
    // A page that cannot be found ends here, in the application's error box.
    try {
      HotSpotClick(FromQ(href));
    } catch (const PageLoadError& e) {
      CurrentPlatform().ShowErrorBox(e.what());
    }
  });
}

TSkHtml::~TSkHtml() { Viewer()->viewport()->removeEventFilter(this); }

void TSkHtml::SetContextMenu(QMenu* menu) {
  context_menu_ = menu;
  // The right click lands on the browser's viewport, which hands it to the
  // browser: the browser's own menu is what has to give way.
  Viewer()->setContextMenuPolicy(Qt::CustomContextMenu);
  // Dropping the previous connection first means repeated calls leave exactly one handler, so one
  // right click never opens the menu twice.
  disconnect(Viewer(), &QWidget::customContextMenuRequested, this, nullptr);
  connect(Viewer(), &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    // context_menu_ is a QPointer, so a destroyed menu reads as null here. The custom policy stays
    // set, so the browser's own menu does not appear either.
    if (context_menu_) context_menu_->popup(Viewer()->viewport()->mapToGlobal(pos));
  });
}

void TSkHtml::SetMoveCursor(bool on) {
  move_cursor_ = on;
  // On: only links react to mouse and keyboard, so a press is free to start a drag scroll. Off:
  // the browser's normal text selection returns.
  Viewer()->setTextInteractionFlags(on ? Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard
                                       : Qt::TextBrowserInteraction);
}

void TSkHtml::RaiseCommand(const std::string& command) {
  // With no handler attached, the command is simply dropped.
  if (!OnCommand) return;
  RHelpAction a;
  a.Action = command;
  OnCommand(a);
}

void TSkHtml::HotSpotClick(const std::string& target) {
  // Folder of the page shown; movie targets are joined with it.
  const std::string folder = ExtractFilePath(CurrentFile());
  switch (ClassifyLink(target)) {
    case LinkKind::External:
      CurrentPlatform().ShellOpen(target, "", "open");
      return;
    case LinkKind::Command: {
      const std::string command = target.substr(1);
      // The element's action is joined to the command with "*": action "open" and target "$next"
      // give "open*next". With no action, the command is just "next".
      RaiseCommand(Action().empty() ? command : Action() + "*" + command);
      return;  // not handled, but no rule of the view's own follows a "$" name
    }
    case LinkKind::Movie:
      RaiseCommand("swf*" + JoinPath(target, folder));
      return;
    case LinkKind::Picture:
      // With zoom off, a picture link is raised as a command built the same way as a "$" link, but
      // from the whole target.
      if (!zoom_pictures_) {
        RaiseCommand(Action().empty() ? target : Action() + "*" + target);
      } else if (OnEnlargePicture) {
        OnEnlargePicture(CurrentFile(), target);
      } else {
        std::string file, anchor;
        SplitAnchor(target, file, anchor);
        // Only the file part is shown; an anchor after "#" is dropped.
        ShowPicture(CurrentFile(), file);
      }
      return;
    case LinkKind::Page:
      SyncTree(LinkFile(target));
      Follow(target);
      return;
    case LinkKind::InPage:
      Follow(target);
      return;
    case LinkKind::Other:
      CurrentPlatform().ShellOpen(target, "", "open");
      return;
  }
}

void TSkHtml::Follow(const std::string& target) {
  std::string file, anchor;
  // Example: "ch2.htm#s3" loads JoinPath("ch2.htm", ResourceBase()) + "#s3". A bare "#s3" has an
  // empty file and only scrolls the current page.
  SplitAnchor(target, file, anchor);
  if (file.empty()) {
    Viewer()->scrollToAnchor(ToQ(anchor));
    UpdateBars();
    return;
  }
  const std::string full = JoinPath(file, ResourceBase());
  LoadPage(anchor.empty() ? full : full + "#" + anchor);
}

void TSkHtml::SetCheckableTree(TSkTreeEx* tree) { tree_ex_ = tree; }

TSkTreeEx* TSkHtml::CheckableTree() const { return tree_ex_; }

void TSkHtml::SyncTree(const std::string& page) {
  if (!tree_ && !tree_ex_) return;
  // Both trees take a page name relative to the page shown the same way, so a
  // link followed within a chapter's folder keeps either tree on its node.
  std::string a = JoinPath(page, GetProgramDir());
  // A page that is not in the archive under the program folder is taken relative to the folder of
  // the page shown.
  if (!PackFileExists(a)) a = JoinPath(page, ExtractFilePath(CurrentFile()));
  // The trees store names relative to the program folder, so the prefix is stripped before
  // comparing and searching.
  const std::string n = StripProgramDir(a);
  if (tree_ex_) {
    // A tree already on this page is left alone, so its item is not selected again and raises no
    // second command.
    if (!SamePageName(n, tree_ex_->CurrentPage())) tree_ex_->SetFocusedItem(tree_ex_->FindItemByPage(n));
    // Returning here makes the checkable tree win when both trees are linked.
    return;
  }
  if (!SamePageName(n, tree_->CurrentPage())) tree_->SelectNodeSilently(tree_->FindNodeByPage(n));
}

bool TSkHtml::FindText(const std::string& text) {
  if (text.empty()) return false;
  QTextBrowser* v = Viewer();
  // Kept so a search that fails everywhere leaves the selection where it was.
  const QTextCursor saved = v->textCursor();
  const QString t = ToQ(text);
  bool found = v->find(t);
  // A miss after the selection retries once from the document start, so a match above the cursor
  // is still found.
  if (!found) {
    QTextCursor top(v->document());
    top.movePosition(QTextCursor::Start);
    v->setTextCursor(top);
    found = v->find(t);
    if (!found) v->setTextCursor(saved);
  }
  UpdateBars();
  return found;
}

std::string TSkHtml::ShowPicture(const std::string& base, const std::string& picture) {
  const std::string path = JoinPath(picture, ExtractFilePath(base));
  // Replaces the whole page with a single image tag pointing at the resolved path.
  LoadBuffer("<img src=\"" + path + "\">");
  return path;
}

void TSkHtml::HtmlLoad(const std::string& page) {
  SyncTree(page);
  LoadPage(page);
}

void TSkHtml::HtmlBack() {
  // Back moves to index + 1 and forward to index - 1; in both cases the tree then follows whatever
  // CurrentFile names after the move.
  SetHistoryIndex(HistoryIndex() + 1);
  SyncTree(CurrentFile());
}

void TSkHtml::HtmlForward() {
  SetHistoryIndex(HistoryIndex() - 1);
  SyncTree(CurrentFile());
}

void TSkHtml::HtmlCopy() { Viewer()->copy(); }

void TSkHtml::HtmlSelAll() {
  Viewer()->setFocus();
  Viewer()->selectAll();
}

void TSkHtml::HistoryChanged() {
  // The bound check skips the label when the index is past the recorded history, for example while
  // the history is still empty.
  if (title_label_ && HistoryIndex() < HistoryCount()) title_label_->SetCaption(HistoryItem(HistoryIndex()).title);
  UpdateBars();
}

bool TSkHtml::eventFilter(QObject* watched, QEvent* event) {
  // Events of other watched objects go to the base filter unchanged.
  if (watched != Viewer()->viewport()) return THtmlEx::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(event);
      // A move-window handler takes the press first, so no drag scroll starts while the "move" key
      // is on.
      if (OnMoveWindow) {
        OnMoveWindow(m->button());
      } else if (move_cursor_) {
        drag_x_ = static_cast<int>(m->position().x());
        drag_y_ = static_cast<int>(m->position().y());
        dragging_ = true;
      }
      break;
    }
    case QEvent::MouseMove:
      if (move_cursor_ && dragging_) {
        auto* m = static_cast<QMouseEvent*>(event);
        const int x = static_cast<int>(m->position().x());
        const int y = static_cast<int>(m->position().y());
        // Integer division truncates toward zero: small offsets do not move.
        QScrollBar* h = Viewer()->horizontalScrollBar();
        QScrollBar* v = Viewer()->verticalScrollBar();
        // drag_x_ and drag_y_ stay at the press point, so each move event scrolls by a tenth of
        // the whole distance from it. A pointer 35 px left of the press adds 3 to the horizontal
        // value on every move.
        h->setValue(h->value() + (drag_x_ - x) / 10);
        v->setValue(v->value() + (drag_y_ - y) / 10);
        UpdateBars();
      }
      break;
    case QEvent::MouseButtonRelease:
      dragging_ = false;
      // Empty when the release is not over a link; the anchorClicked handler compares it with the
      // URL it receives.
      clicked_href_ = Viewer()->anchorAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      break;
    default:
      break;
  }
  // Never consumes an event, so the viewport still handles clicks, link activation and selection
  // itself.
  return false;
}

namespace {

RElementClass MakeHtmlClass() {
  using H = TSkHtml;
  RElementClass c;
  c.Type = "html";
  c.Make = [](QWidget* parent, const std::string&, TElementHost& host) {
    auto* html = new TSkHtml(parent);
    // The host is captured by reference, so it must outlive the element.
    html->OnCommand = [&host](const RHelpAction& r) { host.DispatchFromEvent(r); };
    // Picture links open the enlarged-picture window over the page's window.
    html->OnEnlargePicture = [html](const std::string& page, const std::string& picture) {
      ShowEnlargedPicture(page, picture, html->window());
    };
    return html;
  };
  c.Keys = {
      ActionKey(),
      Key<H>("load", [](H& h, const TKeyValue& v) { h.LoadPage(v.Text()); }),
      Key<H>("move_cursor", [](H& h, const TKeyValue& v) { h.SetMoveCursor(v.Bool()); }),
      // The press moves the window instead of scrolling the page.
      Key<H>("move", [](H& h, const TKeyValue& v) {
        TSkForm* window = v.Host().Window();
        // The window is taken when the key is applied; a false value removes the handler, and
        // presses drag-scroll again when move_cursor is on.
        if (v.Bool()) h.OnMoveWindow = [window](Qt::MouseButton b) { window->FormMouseDown(b); };
        else h.OnMoveWindow = nullptr;
      }),
      Key<H>("menu", [](H& h, const TKeyValue& v) {
        if (auto* m = v.ElementAs<QMenu>()) h.SetContextMenu(m);
      }),
      Key<H>("link_tree", [](H& h, const TKeyValue& v) {
        if (auto* t = v.ElementAs<TSkTree>()) h.SetContentsTree(t);
      }),
      Key<H>("link_tree_ex", [](H& h, const TKeyValue& v) {
        if (auto* t = v.ElementAs<TSkTreeEx>()) h.SetCheckableTree(t);
      }),
      Key<H>("label_title", [](H& h, const TKeyValue& v) {
        if (auto* l = v.ElementAs<TSkLabel>()) h.SetTitleLabel(l);
      }),
      // The view's default font: pages loaded from now on use it.
      Key<H>("font_name", [](H& h, const TKeyValue& v) {
        // Read, change, write back: only the family changes, and the size set by another key is
        // kept.
        QFont f = h.Viewer()->document()->defaultFont();
        f.setFamily(ToQ(v.Text()));
        h.Viewer()->document()->setDefaultFont(f);
      }),
      Key<H>("font_size", [](H& h, const TKeyValue& v) {
        QFont f = h.Viewer()->document()->defaultFont();
        f.setPointSize(v.Number());
        h.Viewer()->document()->setDefaultFont(f);
      }),
      // Read as numbers and kept; they change nothing.
      Key<H>("min_width", [](H&, const TKeyValue& v) { v.Number(); }),
      Key<H>("min_height", [](H&, const TKeyValue& v) { v.Number(); }),
      AnchorKey(),
  };
  c.Commands = {
      Command<H>("html_load", [](H& h, const RCommandCall& call) { h.HtmlLoad(call.P2); }),
      Command<H>("html_back", [](H& h, const RCommandCall&) { h.HtmlBack(); }),
      Command<H>("html_forward", [](H& h, const RCommandCall&) { h.HtmlForward(); }),
      Command<H>("html_go_history", [](H& h, const RCommandCall& call) { h.HtmlGoHistory(StrToInt(call.P2)); }),
      Command<H>("html_go_top", [](H& h, const RCommandCall&) { h.HtmlGoTop(); }),
      Command<H>("html_copy", [](H& h, const RCommandCall&) { h.HtmlCopy(); }),
      Command<H>("html_sel_all", [](H& h, const RCommandCall&) { h.HtmlSelAll(); }),
      Command<H>("html_print", [](H& h, const RCommandCall&) { PrintWithDialog(h); }),
      Command<H>("html_preview", [](H& h, const RCommandCall&) { ShowPrintPreview(h.window(), &h); }),
  };
  return c;
}

}  // namespace

// Adds the "html" class to the element registry so descriptions can create it.
REMONT_ELEMENT_CLASS(MakeHtmlClass());

}  // namespace remont
