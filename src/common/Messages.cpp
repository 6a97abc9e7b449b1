/*
 * Builds the program's user-facing texts in one place. Each function passes its Russian literals
 * through Ru and joins to them, unchanged, whatever names, numbers or reasons the caller supplies.
 * None of them keeps state, so they can be called in any order. Most return a fixed text or a
 * prefix followed by a name.
 */
#include "common/Messages.h"

#include "common/Cp1251.h"

namespace remont::msg {

// The "\r\n" inside the literal puts the file name on a line of its own below the text.
std::string FileNotFound(const std::string& name) { return Ru("Не найден файл \r\n") + name; }
std::string BadSignature() { return Ru("Неверная сигнатура архива"); }
// This differs from FileNotFound and MovieNotFound only in its separator: here a colon and space,
// there a line break or a bare space.
std::string PageNotFound(const std::string& name) { return Ru("Не найден файл: ") + name; }
std::string MovieNotFound(const std::string& name) { return Ru("Не найден файл ") + name; }
// The reason always follows ": ", even when it is empty. MovieUnreadable("a.swf", MovieCut())
// gives the prefix, then "a.swf: ", then the cut-file text.
std::string MovieUnreadable(const std::string& name, const std::string& reason) {
  return Ru("Не удаётся показать ролик ") + name + ": " + reason;
}
std::string MovieNotFlash() { return Ru("это не ролик Flash (неизвестная сигнатура файла)"); }
std::string MovieLzma() { return Ru("ролик сжат методом LZMA, который не поддерживается"); }
std::string MovieCut() { return Ru("файл обрезан"); }
std::string MovieBadDeflate() { return Ru("сжатые данные ролика повреждены"); }
// The numbers are written in decimal by std::to_string without passing through Ru. MovieFrame(3,
// 10) yields "кадр 3 из 10"; a negative value keeps its minus sign.
std::string MovieFrame(int frame, int total) {
  return Ru("кадр ") + std::to_string(frame) + Ru(" из ") + std::to_string(total);
}
std::string MainCaption() { return Ru("Ремонт"); }
std::string PrinterNotFound() { return Ru("Принтер не найден."); }
std::string StatusCaption() { return Ru("Статус"); }
std::string PageNumber(int n) { return Ru("Номер страницы ") + std::to_string(n); }
std::string Formatting() { return Ru("Форматирование"); }
std::string CancelCaption() { return Ru("Отмена"); }
std::string GoToPageCaption() { return Ru("Перейти на страницу"); }
std::string PrintFailed(const std::string& printer) {
  // The printer name sits between the opening and closing guillemets, which belong to the two Ru
  // literals around it.
  return Ru("Не удалось напечатать на принтере «") + printer + Ru("»: принтер не принял задание или файл не записан.");
}
std::string PictureUnreadable(const std::string& name) { return Ru("Не удаётся прочитать рисунок ") + name; }
std::string PictureNotWritten(const std::string& file, const std::string& reason) {
  return Ru("Не удаётся записать файл ") + file + ": " + reason;
}
std::string MediaNotOpen() { return Ru("Файл мультимедиа не открыт."); }
std::string MediaBackendMissing() {
  // The two adjacent literals are joined at compile time, so Ru receives them as one string.
  return Ru("Звук и видео не воспроизводятся: не установлены модули воспроизведения GStreamer "
            "(пакеты gstreamer1.0-plugins-base и gstreamer1.0-plugins-good).");
}
std::string MediaCannotPlay(const std::string& name, const std::string& reason) {
  // Unlike MovieUnreadable and PictureNotWritten, an empty reason drops the ": " too.
  // MediaCannotPlay("x.avi", "") ends with "x.avi".
  return Ru("Не удаётся воспроизвести ") + name + (reason.empty() ? std::string() : ": " + reason);
}
std::string EnterText() { return Ru("Введите текст"); }
std::string TextNotFound() { return Ru("Текст не найден"); }
std::string FindCaption() { return Ru("Искать"); }
std::string StopCaption() { return Ru("Стоп"); }

std::string NoData(const std::string& fileName) {
  return Ru("Нету данных в ") + fileName + Ru(". Это безусловно End...");
}
std::string UnknownType(const std::string& section, const std::string& type) {
  // UnknownType and NoKeyTable share all their words except the leading tag, which tells which
  // stage met the unknown type.
  return Ru("MakeObject. Объект ") + section + Ru(" имеет неизвестный тип ") + type;
}
std::string NoKeyTable(const std::string& section, const std::string& type) {
  return Ru("SetProperty. Объект ") + section + Ru(" имеет неизвестный тип ") + type;
}
std::string GetControlNotFound(const std::string& name) { return Ru("GetControl. Не найден контрол: ") + name; }
std::string GetComponentNotFound(const std::string& name) {
  return Ru("GetComponent. Не найден контрол: ") + name;
}

}  // namespace remont::msg

namespace remont::msg {
std::string NotIdentifier(const std::string& name) {
  // The name is wrapped in escaped double quotes, so an empty or blank name still shows where it
  // would stand.
  return Ru("Имя элемента \"") + name + Ru("\" не является идентификатором");
}
std::string DuplicateName(const std::string& name) {
  return Ru("Элемент с именем ") + name + Ru(" уже существует");
}
std::string CommandLoop(const std::string& action) {
  return Ru("DispatchAction. Команды вызывают друг друга без конца: ") + action;
}
std::string MenuShowNotFound(const std::string& name) { return Ru("menu_show. Не найден контрол ") + name; }
std::string EnableControlHint(const std::string& name) {
  return Ru("Проверте параметр enable_control для чекьокса ") + name;
}
std::string CannotOpenFile(const std::string& name) { return Ru("Не удаётся открыть файл ") + name; }
std::string NoFavoriteMenu() { return Ru("AddFavorite. Укажите меню которое хранит избранное (favorite)"); }
std::string FavoriteMenuWithoutAction(const std::string& menu) {
  // The menu name comes first and is not passed through Ru. It prefixes the ".AddFavorite" tag.
  return menu + Ru(".AddFavorite. Пропишите в меню glob_action для работы избранного");
}
std::string ReadFavoriteNoPath() { return Ru("ReadFavorite. Укажите путь в реестре (reg_dat для form)"); }
std::string RegistryPathMissing() { return Ru("WriteReg. Укажите путь в реестре (reg_dat для form)"); }
std::string MenuParamsMissing(const std::string& section) {
  // The "\r\n" is added outside Ru and starts the list of required keys on a second line.
  return Ru("Для меню ") + section + Ru(" надо указать все параметры:") + "\r\n" + Ru("Caption, Action и можно Key");
}
}  // namespace remont::msg
