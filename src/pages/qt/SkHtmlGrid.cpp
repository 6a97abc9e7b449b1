/*
 * A page element whose content is generated from its TGridHtml model. The keys set the model's
 * size, colours and widths, and "load" reads a table file from the archive into it. ShowGridTable
 * renders the model's lines into the view, either centred as one text or as separate lines. Make
 * turns auto-render off so that keys applied one by one do not each redraw; AfterKeys turns it
 * back on, which renders once. times_shown_ counts the renders that actually happened.
 */
#include "pages/qt/SkHtmlGrid.h"

#include "archive/Pack.h"
#include "common/qt/QtText.h"
#include "elements/qt/ElementClass.h"
#include "elements/qt/ElementSupport.h"
#include "pages/qt/FrmViewPic.h"

namespace remont {

TskHtmlGrid::TskHtmlGrid(QWidget* parent) : TSkHtml(parent) {
  QPalette p = Viewer()->palette();
  // Base is the view's background colour, set here to white.
  p.setColor(QPalette::Base, ToQColor(0xFFFFFF));
  Viewer()->setPalette(p);
}

void TskHtmlGrid::SetAutoRender(bool on) {
  auto_render_ = on;
  // Switching on renders immediately; switching off stores the flag and renders nothing, because
  // ShowGridTable returns early.
  ShowGridTable();
}

void TskHtmlGrid::LoadGridFile(const std::string& bytes) {
  // While auto-render is off, the table is only stored; it appears with the next ShowGridTable
  // call made with auto-render on.
  table_.LoadTable(bytes);
  ShowGridTable();
}

void TskHtmlGrid::ShowGridTable() {
  if (!auto_render_) return;
  const std::vector<std::string>& lines = table_.RenderTable();
  if (centred) {
    std::string text;
    // Lines are joined with CRLF into one text, because ShowCentered takes a single string.
    for (const std::string& line : lines) text += line + "\r\n";
    ShowCentered(text, "center");
  } else {
    LoadLines(lines);
  }
  // Counts only renders that got past the auto-render check.
  ++times_shown_;
}

namespace {

void SetDefaultFont(TskHtmlGrid& g, const QFont& font) { g.Viewer()->document()->setDefaultFont(font); }

RElementClass MakeHtmlGridClass() {
  using G = TskHtmlGrid;
  RElementClass c;
  c.Type = "html_grid";
  c.Make = [](QWidget* parent, const std::string&, TElementHost& host) {
    auto* grid = new TskHtmlGrid(parent);
    // Cells may hold links: commands, pages and pictures as on any page.
    grid->OnCommand = [&host](const RHelpAction& r) { host.DispatchFromEvent(r); };
    grid->OnEnlargePicture = [grid](const std::string& page, const std::string& picture) {
      ShowEnlargedPicture(page, picture, grid->window());
    };
    // Off while the section's keys are applied; AfterKeys switches it on again.
    grid->SetAutoRender(false);
    return grid;
  };
  c.Keys = {
      Key<G>("load", [](G& g, const TKeyValue& v) { g.LoadGridFile(TPack(v.Text()).Bytes()); }),
      Key<G>("line", [](G& g, const TKeyValue& v) { g.Table().SetTableRows(v.Number()); }),
      Key<G>("row", [](G& g, const TKeyValue& v) { g.Table().SetTableCols(v.Number()); }),
      Key<G>("width_table", [](G& g, const TKeyValue& v) { g.Table().table_width = v.Number(); }),
      Key<G>("height_table", [](G& g, const TKeyValue& v) { g.Table().table_height = v.Number(); }),
      Key<G>("size_bordur", [](G& g, const TKeyValue& v) { g.Table().cell_spacing = v.Number(); }),
      Key<G>("color_bordur", [](G& g, const TKeyValue& v) { g.border_colour = v.Text(); }),
      Key<G>("color_even", [](G& g, const TKeyValue& v) { g.Table().even_colour = v.Text(); }),
      Key<G>("color_noteven", [](G& g, const TKeyValue& v) { g.Table().odd_colour = v.Text(); }),
      Key<G>("color_line", [](G& g, const TKeyValue& v) { g.Table().alternate_rows = v.Bool(); }),
      Key<G>("width_one_row", [](G& g, const TKeyValue& v) { g.Table().first_col_width = v.Number(); }),
      Key<G>("width_row", [](G& g, const TKeyValue& v) { g.Table().col_width = v.Number(); }),
      Key<G>("center", [](G& g, const TKeyValue& v) { g.centred = v.Bool(); }),
      Key<G>("font_name", [](G& g, const TKeyValue& v) {
        QFont f = g.Viewer()->document()->defaultFont();
        f.setFamily(ToQ(v.Text()));
        SetDefaultFont(g, f);
      }),
      Key<G>("font_size", [](G& g, const TKeyValue& v) {
        const int size = v.Number();
        // A zero or negative size is ignored, and the font stays as it was.
        if (size <= 0) return;
        QFont f = g.Viewer()->document()->defaultFont();
        f.setPointSize(size);
        SetDefaultFont(g, f);
      }),
      AnchorKey(),
  };
  // Rendered once, after the last key of the section.
  c.AfterKeys = [](QObject& o) { static_cast<G&>(o).SetAutoRender(true); };
  return c;
}

}  // namespace

REMONT_ELEMENT_CLASS(MakeHtmlGridClass());

}  // namespace remont
