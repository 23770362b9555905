// WriteAll goes on through interrupted and short writes.

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "storage/posix_file.h"

namespace vx {
namespace {

void Interrupted(int) {}

// A pipe holds far less than the text, and the reader takes it in small
// pieces while the writer is interrupted by a signal without SA_RESTART
// again and again: every byte still arrives once, in order.
TEST(WriteAll, GoesOnAfterInterruptionsAndShortWrites) {
  struct sigaction action {};
  action.sa_handler = Interrupted;
  struct sigaction previous {};
  ASSERT_EQ(::sigaction(SIGUSR1, &action, &previous), 0);
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  std::string text(4 << 20, '\0');
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(i * 7 % 251);

  const pthread_t writer_thread = ::pthread_self();
  std::string received;
  std::thread reader([&] {
    char piece[777];
    for (int round = 0;; ++round) {
      if (round % 8 == 0) ::pthread_kill(writer_thread, SIGUSR1);
      const ssize_t n = ::read(ends[0], piece, sizeof piece);
      if (n <= 0) break;
      received.append(piece, static_cast<std::size_t>(n));
    }
  });
  const int error = WriteAll(ends[1], text);
  ::close(ends[1]);
  reader.join();
  ::close(ends[0]);
  ::sigaction(SIGUSR1, &previous, nullptr);
  EXPECT_EQ(error, 0);
  EXPECT_TRUE(received == text);
  EXPECT_EQ(WriteAll(-1, text), EBADF);
}

}  // namespace
}  // namespace vx
