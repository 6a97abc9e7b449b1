/*
 * Builds a window's content from a packed description file and keeps the made elements findable by
 * name and type. LoadStruct reads the pack into a profile reader and walks the build plan. Form
 * steps apply the window's keys and add a notebook page, pop-menu steps make menus, and main steps
 * make elements on the page or inside a container built earlier. MakeObject names each element,
 * stores its type in a Qt property, wires its click and key handlers, applies its keys and lists
 * it through QPointer, so destroyed elements drop out of every lookup. The constructor, LoadStruct
 * and ShowPage point the window's hooks at this engine, and the destructor clears them before
 * deleting the elements.
 */
#include "description/qt/SkStract.h"

#include <QApplication>
#include <QMenu>
#include <QPalette>
#include <QScrollArea>
#include <QStackedWidget>

#include "archive/Pack.h"
#include "common/ConvertError.h"
#include "common/Cp1251.h"
#include "common/Helpers.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/qt/QtText.h"
#include "description/BuildPlan.h"
#include "common/qt/Cursors.h"
#include "description/qt/ListItemHints.h"
#include "description/qt/SharedKeys.h"
#include "description/qt/Splash.h"
#include "elements/qt/Element.h"
#include "elements/qt/ElementSupport.h"
#include "elements/qt/ParentPanel.h"
#include "elements/qt/SkForm.h"
#include "elements/qt/SkPanel.h"
#include "elements/qt/SkSkin.h"
#include "elements/qt/SkTree.h"
#include "elements/qt/SkTreeEx.h"
#include "pages/qt/SkHtml.h"

namespace remont {
namespace {

// Name of the Qt property that holds each made element's lower-cased type. ElementType reads it
// back, and NameElement uses its presence to tell engine elements from other children.
constexpr char kTypeProperty[] = "skType";

std::string NameOf(const QObject* o) { return FromQ(o->objectName()); }

}  // namespace

// Only the maximise and command hooks are set here; the size hooks wait until LoadStruct has built
// the page, so no resize handling runs while elements are half made.
TSkStract::TSkStract(TSkForm* window, const std::string& description_file)
    : QObject(window), window_(window), file_(description_file) {
  window_->SetFramePainting(false);
  window_->maximise_handler = [this](bool m) { MaximizeChanged(m); };
  skin_ = std::make_unique<TSkSkin>(window_);
  splash_ = std::make_unique<TSplash>();
  window_->command_receiver = [this](const RHelpAction& r) { DispatchFromEvent(r); };
  window_->description_file = description_file;
}

// The order matters. The position is saved while the window still exists, and the hooks are
// cleared before any element goes. Elements are deleted newest first; one already destroyed with
// its parent reads as null in its QPointer and is skipped. Frame painting is switched back on only
// at the end.
TSkStract::~TSkStract() {
  reader_.reset();
  if (save_position_) SavePos();
  CloseSplash();
  window_->SetFramePainting(false);
  window_->hide();
  // The window's hooks must not call an engine that is gone.
  window_->command_receiver = nullptr;
  window_->size_hook = nullptr;
  window_->resizing_hook = nullptr;
  window_->maximise_handler = nullptr;
  for (auto it = all_.rbegin(); it != all_.rend(); ++it)
    if (*it) delete it->data();
  all_.clear();
  lists_.clear();
  skin_.reset();
  WriteFavorites(true);
  window_->SetFramePainting(true);
}

// Null before a form step has made a page, or when the window has no notebook.
QWidget* TSkStract::Page() const {
  if (page_index_ < 0 || !window_->Notebook()) return nullptr;
  return window_->Notebook()->widget(page_index_);
}

// Each call replaces the reader, so a second load reads the file afresh; cursors are registered
// before any element can ask for one.
void TSkStract::LoadStruct() {
  reader_.reset();
  TPack pack(file_);
  reader_ = std::make_unique<TProfileReader>(pack.Bytes());
  RegisterCursors();

  const RBuildPlan plan = MakeBuildPlan(*reader_);
  // With no sections the load stops after the message: no start command runs, and the size hooks
  // are never installed.
  if (plan.NoSections) {
    CurrentPlatform().ShowMessage(msg::NoData(file_), MessageKind::Plain);
    return;
  }

  // Keys are lower-cased, so a step's Parent matches a container's section regardless of Latin
  // case. Only types that hold elements are entered here.
  std::map<std::string, QWidget*> containers;  // lower-cased section name -> element
  for (const RBuildStep& step : plan.Steps) {
    switch (step.Pass) {
      case EBuildPass::Form: {
        MakeObject(window_, step.Section, "form");
        if (!step.Color.empty()) window_->page_colour = ParseColor(step.Color);
        QStackedWidget* nb = window_->Notebook();
        // The first engine on a window creates the notebook with one unnamed page. Each later
        // engine adds a page named from the count at that moment, so the second page is "p1" and
        // the third "p2".
        if (!nb) {
          nb = window_->CreateNotebook();
          nb->addWidget(new QWidget(nb));
          nb->setCurrentIndex(0);
          window_->SetNotebookMoving(window_->moving);
        } else {
          auto* page = new QWidget(nb);
          page->setObjectName(QString("p%1").arg(nb->count()));
          nb->addWidget(page);
          nb->setCurrentWidget(page);
        }
        page_index_ = nb->currentIndex();
        // The page gets its size now: anchors measure the parent's client area,
        // and a hidden window has not laid out its notebook yet.
        nb->setGeometry(window_->contentsRect());
        for (int p = 0; p < nb->count(); ++p) nb->widget(p)->setGeometry(nb->contentsRect());
        break;
      }
      case EBuildPass::PopMenu:
        MakeObject(window_, step.Section, "pop_menu");
        break;
      case EBuildPass::Main: {
        QWidget* parent = nullptr;
        // An empty Parent means the engine's page. A parent that is unknown, or that is not a
        // container, leaves the parent null, and the step is skipped silently.
        if (step.Parent.empty()) {
          parent = Page();
        } else {
          auto it = containers.find(LowerLatinCase(step.Parent));
          parent = it == containers.end() ? nullptr : it->second;
        }
        if (!parent) break;
        QWidget* element = MakeObject(parent, step.Section, step.Type);
        // Each top-level element repaints the page with the form colour; a colour of 0 leaves the
        // page's palette alone.
        if (step.Parent.empty() && window_->page_colour != 0) {
          parent->setAutoFillBackground(true);
          QPalette pal = parent->palette();
          pal.setColor(QPalette::Window, ToQColor(window_->page_colour));
          parent->setPalette(pal);
        }
        if (element) {
          // A scroll box holds its elements on its inner area.
          if (auto* area = qobject_cast<QScrollArea*>(element)) element = area->widget();
          containers[LowerLatinCase(step.Section)] = element;
        }
        break;
      }
    }
  }

  // These run only after every element exists, because the start command and the favourites may
  // look elements up by name. The resize hooks come last.
  ExecuteCommand(window_->start_command);
  ReadFavorite();
  splash_->Finish(splash_auto_close_);
  if (save_position_) LoadPos();
  window_->SetFramePainting(true);
  window_->size_hook = [this](int, int) { FormResized(); };
  window_->resizing_hook = [this] { FormResizing(); };
  InstallListItemHints();
}

// Several engines share one window, so showing a page takes back all four hooks for this engine
// before laying it out and setting the maximise buttons.
void TSkStract::ShowPage() {
  if (!HasPage()) return;
  window_->Notebook()->setCurrentIndex(page_index_);
  window_->maximise_handler = [this](bool m) { MaximizeChanged(m); };
  window_->size_hook = [this](int, int) { FormResized(); };
  window_->resizing_hook = [this] { FormResizing(); };
  window_->command_receiver = [this](const RHelpAction& r) { DispatchFromEvent(r); };
  FormResized();
  SwapMaxButtons(window_->IsMaximised());
}

// ------------------------------------------------------------ construction

void TSkStract::NameElement(QObject* element, QObject* owner, const std::string& section) {
  // Throws BuildError for a non-identifier or a clash. Only siblings carrying the type property
  // count, so unnamed children and children the engine did not make are ignored. For example,
  // "Btn1" and "btn1" under one owner clash.
  if (!IsIdentifier(section)) throw BuildError(msg::NotIdentifier(section));
  if (owner) {
    for (QObject* sibling : owner->children()) {
      if (sibling != element && !sibling->objectName().isEmpty() && SameText(NameOf(sibling), section) &&
          !sibling->property(kTypeProperty).isNull())
        throw BuildError(msg::DuplicateName(section));
    }
  }
  element->setObjectName(ToQ(section));
}

// The same QPointer goes into the type's list and the overall list, both in creation order; the
// lookups search them front to back.
void TSkStract::Register(QObject* element, const std::string& type) {
  lists_[type].emplace_back(element);
  all_.emplace_back(element);
}

// Form and hot-key entries change the window instead of making an element, and the None kind is
// skipped. An unknown type or a type with no class is reported and makes nothing. The name is
// checked against the element's actual Qt parent, which the class's Make may have chosen.
QWidget* TSkStract::MakeObject(QWidget* parent, const std::string& section, const std::string& type_in) {
  const std::string type = LowerCase(type_in);
  const RElementType* entry = FindElementType(type);
  const RElementClass* element_class = FindElementClass(type);
  if (entry && entry->Kind == EElementKind::Form) {
    SetProperty(window_, section, type);
    return nullptr;
  }
  if (entry && entry->Kind == EElementKind::HotKey) {
    BuildHotKeys(section);
    return nullptr;
  }
  if (entry && entry->Kind == EElementKind::None) return nullptr;
  if (!entry || !element_class) {
    ShowError(msg::UnknownType(section, type));
    return nullptr;
  }
  QObject* element = element_class->Make(parent, section, *this);
  if (auto* w = qobject_cast<QWidget*>(element); w && entry->ThemeDefault) SetThemeObject(w, "default");
  NameElement(element, element->parent(), section);
  element->setProperty(kTypeProperty, QByteArray::fromStdString(type));
  if (TElement* e = TElement::Of(element)) {
    e->OnClick = [this, element] { ElementClick(element); };
    e->OnKeyDown = [this, element](int key, Qt::KeyboardModifiers shift) { ElementKeyDown(element, key, shift); };
  }
  // A pop menu gets its items from the section instead of having keys applied.
  if (entry->Kind == EElementKind::PopMenu) BuildMenu(qobject_cast<QMenu*>(element), section);
  else SetProperty(element, section, type);
  // Listed once its keys are applied.
  Register(element, type);
  // A non-holding type returns null, and LoadStruct then keeps it out of the containers.
  return entry->HoldsElements ? qobject_cast<QWidget*>(element) : nullptr;
}

// Every key except "type" (in any case) is read as one hot key value.
void TSkStract::BuildHotKeys(const std::string& section) {
  for (const std::string& key : reader_->ReadSectionKeys(section))
    if (LowerCase(key) != "type") window_->AddHotKey(reader_->ReadString(section, key));
}

void TSkStract::SetProperty(QObject* element, const std::string& section, const std::string& type_in) {
  // The splash moves once per call, even for a section without keys, which returns before the type
  // is checked.
  StepSplash();
  const std::string type = LowerCase(type_in);
  if (reader_->ReadSectionKeys(section).empty()) return;
  const RElementType* entry = FindElementType(type);
  // The form kind is accepted without an element class; every other kind needs both a table entry
  // and a class.
  if (!entry || (entry->Kind != EElementKind::Form && !FindElementClass(type))) {
    CurrentPlatform().ShowMessage(msg::NoKeyTable(section, type), MessageKind::Plain);
    return;
  }
  ApplyKeys(element, *entry, section);
}

void TSkStract::ApplyKeys(QObject* element, const RElementType& type, const std::string& section) {
  const std::vector<std::string> keys = reader_->ReadSectionKeys(section);
  auto* w = qobject_cast<QWidget*>(element);
  const bool form = type.Kind == EElementKind::Form;
  const RElementClass* element_class = form ? nullptr : FindElementClass(type.Name);
  // The moves of the shared keys are not to be followed as anchors.
  const TAnchors anchors_before = w ? GetAnchors(w) : TAnchors{};
  if (w) SetAnchors(w, {});

  // The shared keys, from the last written to the first.
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
    const RElementKey* spec = FindKey(SharedKeys(), *it);
    // Shared keys apply only to widgets; the second argument tells the setter whether it is moving
    // the window itself.
    if (spec && w) ApplySharedKey(*w, w == window_, TKeyValue(*spec, reader_->ReadString(section, *it), *this));
  }
  // Then the type's own keys as written; a key the type does not list is ignored.
  for (const std::string& key : keys) {
    if (const RElementKey* spec = FindKey(type.Keys, key)) {
      const std::string value = reader_->ReadString(section, key);
      const TKeyValue v(*spec, value, *this);
      if (form) {
        // A key name matched by several setters runs every one of them, in table order.
        for (const RFormKey& f : FormKeys())
          if (f.Name == spec->Name) f.Set(*this, v);
      } else {
        for (const RKeySetter& setter : element_class->Keys)
          if (setter.Name == spec->Name) setter.Set(*element, v);
      }
    }
    // The class's per-key hook runs after each written key, including keys the type does not list.
    if (element_class && element_class->AfterEachKey) element_class->AfterEachKey(*element, *this);
  }
  if (element_class && element_class->AfterKeys) element_class->AfterKeys(*element);

  // Anchors set aside come back when no anchor key set any.
  if (w && !anchors_before.Empty() && GetAnchors(w).Empty()) SetAnchors(w, anchors_before);
  // Keys may have moved or resized an aligned element: its container lays it out again.
  if (w && w != window_) RequestAlign(w);
}

// ------------------------------------------------------------------- lookups

std::string TSkStract::ElementType(const QObject* element) {
  // Empty for a null pointer or an object without the type property.
  return element ? element->property(kTypeProperty).toByteArray().toStdString() : std::string();
}

// The type must be given lower-cased, as MakeObject stores it; an unknown type gives an empty
// list.
std::vector<QObject*> TSkStract::Elements(const std::string& type) const {
  std::vector<QObject*> out;
  auto it = lists_.find(type);
  if (it == lists_.end()) return out;
  for (const auto& p : it->second)
    if (p) out.push_back(p.data());
  return out;
}

std::vector<QObject*> TSkStract::AllElements() const {
  std::vector<QObject*> out;
  for (const auto& p : all_)
    if (p) out.push_back(p.data());
  return out;
}

// The first element in creation order whose name matches wins.
QObject* TSkStract::Find(const std::string& name, const std::string& type) const {
  for (QObject* o : Elements(type))
    if (SameText(NameOf(o), name)) return o;
  return nullptr;
}

QObject* TSkStract::FindElement(const std::string& name) const {
  for (QObject* o : AllElements())
    if (SameText(NameOf(o), name)) return o;
  return nullptr;
}

// Like FindElement, but a miss is reported through ShowError.
QObject* TSkStract::GetControl(const std::string& name) {
  if (QObject* o = FindElement(name)) return o;
  ShowError(msg::GetControlNotFound(name));
  return nullptr;
}

// An empty type searches every element and reports with the GetControl message.
QObject* TSkStract::GetComponent(const std::string& name, std::string_view type) {
  if (type.empty()) return GetControl(name);
  if (QObject* o = Find(name, std::string(type))) return o;
  ShowError(msg::GetComponentNotFound(name));
  return nullptr;
}

QObject* TSkStract::FindComponent(const std::string& name, std::string_view type) const {
  return type.empty() ? FindElement(name) : Find(name, std::string(type));
}

// Null when nothing is found, or when the element found is not of the expected class.
TSkHtml* TSkStract::GetHtml(const std::string& n) { return dynamic_cast<TSkHtml*>(GetComponent(n, "html")); }
TSkTree* TSkStract::GetTree(const std::string& n) { return dynamic_cast<TSkTree*>(GetComponent(n, "tree")); }
TSkTreeEx* TSkStract::GetTreeEx(const std::string& n) { return dynamic_cast<TSkTreeEx*>(GetComponent(n, "tree_ex")); }
QMenu* TSkStract::GetPopMenu(const std::string& n) { return qobject_cast<QMenu*>(GetComponent(n, "pop_menu")); }
// Each expands to a lookup in one type's list that returns the element as a widget, or null when
// it is missing (reported) or not a widget.
#define REMONT_TYPED_LOOKUP(fn, type) \
  QWidget* TSkStract::fn(const std::string& n) { return qobject_cast<QWidget*>(GetComponent(n, type)); }
REMONT_TYPED_LOOKUP(GetButton, "button")
REMONT_TYPED_LOOKUP(GetSpeedButton, "sp_button")
REMONT_TYPED_LOOKUP(GetPanel, "panel")
REMONT_TYPED_LOOKUP(GetParentPanel, "parent_panel")
REMONT_TYPED_LOOKUP(GetLabel, "label")
REMONT_TYPED_LOOKUP(GetEditBox, "edit_box")
REMONT_TYPED_LOOKUP(GetListBox, "list_box")
REMONT_TYPED_LOOKUP(GetComboBox, "combo_box")
REMONT_TYPED_LOOKUP(GetRadioButton, "r_button")
REMONT_TYPED_LOOKUP(GetProgressBar, "progress_bar")
REMONT_TYPED_LOOKUP(GetSplitter, "split")
REMONT_TYPED_LOOKUP(GetTrackBar, "track_bar")
REMONT_TYPED_LOOKUP(GetScrollBox, "scroll_box")
REMONT_TYPED_LOOKUP(GetImage, "image")
REMONT_TYPED_LOOKUP(GetFlash, "flash")
REMONT_TYPED_LOOKUP(GetMedia, "media")
REMONT_TYPED_LOOKUP(GetGrid, "grid")
#undef REMONT_TYPED_LOOKUP

// The first element of the list whose action's first "*"-field is name and,
// when text is not empty, whose remainder is text (Latin case ignored).
static QWidget* FindByActionKey(const std::vector<QObject*>& list, const std::string& name, const std::string& text) {
  for (QObject* o : list) {
    const TElement* e = TElement::Of(o);
    std::string rest = e ? e->Action() : std::string();
    // For example, the action "open*index.htm" matches name "open", and matches text "index.htm"
    // when a text is given.
    if (!SameText(CutToken(rest, "*"), name)) continue;
    if (text.empty() || SameText(rest, text)) return qobject_cast<QWidget*>(o);
  }
  return nullptr;
}

QWidget* TSkStract::GetComboBoxByKey(const std::string& name) {
  // With an empty text only the first field of the action is compared.
  return FindByActionKey(Elements("combo_box"), name, {});
}

QWidget* TSkStract::GetSpeedButtonByKey(const std::string& name, const std::string& text) {
  return FindByActionKey(Elements("sp_button"), name, text);
}

void TSkStract::ShowError(const std::string& text) {
  // Callers that probe for optional elements turn the switch off to keep misses silent.
  if (!message_switch) return;
  CurrentPlatform().ShowMessage(file_ + "\r\n" + text, MessageKind::Error);
}

// ------------------------------------------------------------ notifications

void TSkStract::FormResized() {
  // Panels are recentred and parent panels get their percentage sizes back. Frame painting, which
  // FormResizing switched off, is turned on again once the layout is done.
  for (QObject* o : Elements("panel"))
    if (auto* p = dynamic_cast<TSkPanel*>(o)) p->Recenter();
  for (QObject* o : Elements("parent_panel"))
    if (auto* p = dynamic_cast<TParentPanel*>(o)) {
      p->Recenter();
      p->ApplyPercentSize();
    }
  // A window that is not shown yet gets no resize events: its page and the
  // containers on it are laid out from their sizes now.
  if (QWidget* page = Page()) RelayoutChildren(page);
  window_->SetFramePainting(true);
}

void TSkStract::FormResizing() {
  // Painting stays off during the drag, and each parent panel measures its percentage from its
  // current size.
  window_->SetFramePainting(false);
  for (QObject* o : Elements("parent_panel"))
    if (auto* p = dynamic_cast<TParentPanel*>(o)) p->RemeasurePercentSize();
}

void TSkStract::MaximizeChanged(bool maximised) {
  // Nothing is swapped unless both button lists are set.
  if (window_->but_max_maximised.empty() || window_->but_max_normal.empty()) return;
  SwapMaxButtons(maximised);
}

void TSkStract::SwapMaxButtons(bool maximised) {
  // Each list is a ";"-separated set of speed-button names, such as "max1;max2". Missing buttons
  // are skipped silently because the switch is off around each lookup.
  auto apply = [this](const std::string& list, bool show) {
    std::string rest = list;
    while (!rest.empty()) {
      const std::string name = CutToken(rest, ";");
      message_switch = false;
      QWidget* b = GetSpeedButton(name);
      message_switch = true;
      if (b) b->setVisible(show);
    }
  };
  apply(window_->but_max_maximised, maximised);
  apply(window_->but_max_normal, !maximised);
}

// These pass straight through to the splash window.
void TSkStract::ShowSplash(const std::string& spec) { splash_->Show(spec); }
void TSkStract::StepSplash() { splash_->Step(); }
void TSkStract::CloseSplash() { splash_->Close(); }
QWidget* TSkStract::SplashWindow() const { return splash_->Window(); }
QProgressBar* TSkStract::SplashBar() const { return splash_->Bar(); }

}  // namespace remont
