#pragma once
// The causes of a failed file operation that the user can act on, in the
// words the editor's messages use (Russian, UTF-8).

namespace vx {

// "нет места на диске" (ENOSPC, EDQUOT), "файл слишком велик" (EFBIG),
// "нет доступа" (EACCES, EPERM), "файловая система только для чтения"
// (EROFS), "нет такого каталога" (ENOENT, ENOTDIR), "ошибка ввода-вывода"
// (EIO); nullptr for any other error.
const char* FileErrorReason(int system_error);

}  // namespace vx
