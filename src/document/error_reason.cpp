/*
 * Turns the errno of a failed file operation into the phrase the editor's messages use, grouping
 * causes the user would remedy the same way.
 */
#include "document/error_reason.h"

#include <cerrno>

namespace vx {

const char* FileErrorReason(int system_error) {
  switch (system_error) {
    case ENOSPC:
    case EDQUOT:
      return "нет места на диске";
    case EFBIG:
      return "файл слишком велик";
    case EACCES:
    case EPERM:
      return "нет доступа";
    case EROFS:
      return "файловая система только для чтения";
    case ENOENT:
    case ENOTDIR:
      return "нет такого каталога";
    case EIO:
      return "ошибка ввода-вывода";
    default:
      return nullptr;
  }
}

}  // namespace vx
