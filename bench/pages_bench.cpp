// Page view and contents tree against plain Qt doing the same work, taking
// turns round by round in this process:
//   page  LoadPage of a 20 KB page with 20 pictures of a manual's sizes (JPEG
//         photographs from 320x240 to 1024x768), from the archive to the
//         document laid out  vs  a plain QTextBrowser of the same size given
//         the same page and pictures, read from the same archive
//   tree  LoadTree of a 10,000-node tree file (widget items included)
//                            vs  a plain QTreeWidget filled with the same
//                                nodes from the file's lines
// Usage: pages_bench [ignored archive argument of bench/run.sh] [ROUNDS]
// Runs on the offscreen platform; makes its own manual in a temporary folder.
#include <stdlib.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextBrowser>
#include <QTreeWidget>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchTable.h"
#include "archive/Pack.h"
#include "archive/PackWriter.h"
#include "common/Cp1251.h"
#include "common/FileSystem.h"
#include "common/Helpers.h"
#include "common/qt/QtText.h"
#include "elements/qt/SkTree.h"
#include "pages/qt/SkHtml.h"

namespace {
void Write(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  remont::WriteFileBytes(path, bytes);
}

// A photograph-like picture (shaded shapes over grain) of a manual's sizes,
// so that its JPEG has the size a real one has (tens of kilobytes).
std::string Jpeg(int i) {
  static const int kSizes[][2] = {{320, 240}, {480, 360}, {640, 480}, {800, 600}, {1024, 768}};
  const int w = kSizes[i % 5][0], h = kSizes[i % 5][1];
  QImage image(w, h, QImage::Format_RGB32);
  QRandomGenerator rng(static_cast<quint32>(i + 1));
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const int g = 90 + (x * 80) / w + (y * 60) / h + static_cast<int>(rng.bounded(24));
      line[x] = qRgb(g, g - 10, g - 25);
    }
  }
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int k = 0; k < 12; ++k) {
    painter.setBrush(QColor::fromHsv(static_cast<int>(rng.bounded(360)), 120, 160 + static_cast<int>(rng.bounded(80))));
    painter.drawEllipse(QPoint(static_cast<int>(rng.bounded(w)), static_cast<int>(rng.bounded(h))), w / 8, h / 6);
  }
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG", 85);
  return bytes.toStdString();
}

std::string PageBytes(size_t target) {
  std::string body;
  int n = 0;
  while (body.size() < target) {
    body += remont::Ru("<p>Снимите крышку головки блока и проверьте зазоры клапанов. Check the valve clearance ") +
            std::to_string(n) + ".</p>";
    if (n < 20) body += "<p><img src=\"../pics/p" + std::to_string(n) + ".jpg\"></p>";
    if (n % 10 == 0) body += "<table border=\"1\"><tr><td>A</td><td>0,20 mm</td></tr><tr><td>B</td><td>0,25 mm</td></tr></table>";
    ++n;
  }
  return "<html><head><title>" + remont::Ru("Зазоры клапанов") + "</title></head><body>" + body + "</body></html>";
}

// The reference: QTextBrowser as it comes, its pictures read from the same
// archive relative to the page's folder.
class PlainBrowser : public QTextBrowser {
 public:
  std::string folder;
  QVariant loadResource(int type, const QUrl& name) override {
    if (type != QTextDocument::ImageResource) return {};
    std::string bytes;
    if (!remont::TryLoadPackFile(bytes, remont::JoinPath(remont::FromQ(name.toString()), folder))) return {};
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    return image;
  }
  void Load(const std::string& page) {
    std::string bytes;
    remont::TryLoadPackFile(bytes, page);
    folder = remont::ExtractFilePath(page);
    document()->clear();
    setHtml(remont::ToQ(bytes));
    document()->documentLayout()->documentSize();
  }
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  std::string tmpl = (std::filesystem::temp_directory_path() / "remont-pages-bench-XXXXXX").string();
  const std::string root = mkdtemp(tmpl.data());
  const std::string src = root + "/src";
  const std::string prog = root + "/prog/";

  // The manual: two copies of the page (loads alternate, so each one is a new
  // history entry), 20 pictures, a 10,000-node tree.
  const std::string page = PageBytes(20 * 1024);
  Write(src + "/pages/a.htm", page);
  Write(src + "/pages/b.htm", page);
  for (int i = 0; i < 20; ++i) Write(src + "/pics/p" + std::to_string(i) + ".jpg", Jpeg(i));
  std::string tree;
  for (int i = 0; i < 10000; ++i) {
    const int level = i % 10 == 0 ? 0 : (i % 10 < 5 ? 1 : 2);
    tree += std::string(static_cast<size_t>(level), '\t') + remont::Ru("Раздел ") + std::to_string(i) + ";pages/p" +
            std::to_string(i) + ".htm\r\n";
  }
  Write(src + "/tree.txt", tree);
  std::string error;
  std::vector<std::string> warnings;
  const std::string archive = prog + "interface.dat";
  std::filesystem::create_directories(prog);
  if (!remont::PackFolderToArchive(archive, src, remont::PackOptions{}, error, warnings)) {
    std::fprintf(stderr, "pages_bench: %s\n", error.c_str());
    return 1;
  }
  remont::SetProgramDir(prog);
  if (!remont::OpenPack(archive)) return 1;

  const int rounds = argc > 2 ? std::atoi(argv[2]) : 21;

  // Page.
  remont::TSkHtml html;
  html.resize(800, 600);
  html.show();
  PlainBrowser plain;
  plain.resize(800, 600);
  plain.show();
  app.processEvents();
  int k = 0;
  bool ok = true;
  bench::Pairs page_pairs;
  for (int i = 0; i < rounds; ++i) {
    const std::string page = k++ % 2 ? "pages/a.htm" : "pages/b.htm";
    auto ours = [&] {
      html.LoadPage(page);
      ok = ok && html.Viewer()->document()->documentLayout()->documentSize().height() > 2000;
    };
    auto theirs = [&] { plain.Load(page); };
    double a = 0, b = 0;
    if (i % 2) {
      b = bench::Seconds(theirs);
      a = bench::Seconds(ours);
    } else {
      a = bench::Seconds(ours);
      b = bench::Seconds(theirs);
    }
    page_pairs.Add(a, b);
  }
  if (!ok || plain.document()->documentLayout()->documentSize().height() < 2000) {
    std::fprintf(stderr, "pages_bench: page not laid out\n");
    return 1;
  }
  bench::PrintRow("page: LoadPage, 20 KB + 20 pictures", "ms", 1e3, page_pairs, "plain QTextBrowser, same page",
                  "< 30 ms");

  // Tree.
  remont::TSkTree widget;
  widget.resize(300, 600);
  widget.show();
  QTreeWidget plain_tree;
  plain_tree.resize(300, 600);
  plain_tree.setHeaderHidden(true);
  plain_tree.show();
  app.processEvents();
  // The reference fills its widget from the file's lines: the tab depth and
  // the caption up to ";", nothing else.
  auto fill_plain = [&] {
    std::string bytes;
    remont::TryLoadPackFile(bytes, "tree.txt");
    plain_tree.clear();
    std::vector<QTreeWidgetItem*> parents;
    size_t pos = 0;
    while (pos < bytes.size()) {
      size_t end = bytes.find('\n', pos);
      if (end == std::string::npos) end = bytes.size();
      size_t depth = 0;
      while (pos + depth < end && bytes[pos + depth] == '\t') ++depth;
      const size_t semi = bytes.find(';', pos + depth);
      const std::string caption = bytes.substr(pos + depth, std::min(semi, end) - pos - depth);
      parents.resize(std::min(depth, parents.size()));
      auto* item = parents.empty() ? new QTreeWidgetItem(&plain_tree) : new QTreeWidgetItem(parents.back());
      item->setText(0, remont::ToQ(caption));
      parents.push_back(item);
      pos = end + 1;
    }
  };
  bench::Pairs tree_pairs;
  const int tree_rounds = rounds < 11 ? rounds : 11;
  for (int i = 0; i < tree_rounds; ++i) {
    auto ours = [&] { widget.LoadTree("tree.txt"); };
    double a = 0, b = 0;
    if (i % 2) {
      b = bench::Seconds(fill_plain);
      a = bench::Seconds(ours);
    } else {
      a = bench::Seconds(ours);
      b = bench::Seconds(fill_plain);
    }
    tree_pairs.Add(a, b);
  }
  if (widget.Nodes().size() != 10000 || plain_tree.topLevelItemCount() != 1000) {
    std::fprintf(stderr, "pages_bench: tree has %zu nodes\n", widget.Nodes().size());
    return 1;
  }
  bench::PrintRow("tree: LoadTree, 10,000 nodes", "ms", 1e3, tree_pairs, "plain QTreeWidget, same nodes", "< 150 ms");

  remont::ClosePack();
  std::filesystem::remove_all(root);
  return 0;
}
