// The limit a program run is measured against: one process that does what
// cat does with the run's files and nothing else. It reads the run's input
// files in order and writes their bytes into the run's output files, each
// to the size the run gave it; when the outputs need more bytes than the
// inputs hold it reads the inputs again from the first, and what the
// outputs leave over is still read to the end.
//
//   copy_limit INPUT... -- OUTPUT SIZE [OUTPUT SIZE]...
//   copy_limit INPUT... -- --list FILE
//
// The second form reads the outputs from FILE, one "SIZE OUTPUT" a line,
// for runs with more outputs than one command line holds (ZRKWeb's pages).
//
// Reads and writes go in 128 KiB blocks, as cat's do. An output in a folder
// that is not there yet (Web/members/...) has its folders made first, as
// mkdir -p would. Exit status 0, or 1 with a message when a file cannot be
// read or written.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr size_t kBlock = size_t{128} * 1024;

struct Output {
  std::string name;
  long long size;
};

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "copy_limit: %s: %s\n", what.c_str(),
               std::strerror(errno));
  std::exit(1);
}

// Hands out the bytes of the inputs in order, from the first again at the
// end of the last.
class InputStream {
 public:
  explicit InputStream(std::vector<std::string> names)
      : names_(std::move(names)) {}
  ~InputStream() {
    if (fd_ >= 0) close(fd_);
  }

  // Fills up to |want| bytes of |buf|; false when the inputs hold nothing.
  size_t Read(char* buf, size_t want, bool wrap) {
    while (true) {
      if (fd_ < 0) {
        if (next_ == names_.size()) {
          if (!wrap || names_.empty() || !read_any_) return 0;
          next_ = 0;
        }
        fd_ = open(names_[next_].c_str(), O_RDONLY);
        if (fd_ < 0) Fail(names_[next_]);
        ++next_;
      }
      ssize_t n = read(fd_, buf, want);
      if (n < 0) Fail(names_[next_ - 1]);
      if (n > 0) {
        read_any_ = true;
        return static_cast<size_t>(n);
      }
      close(fd_);
      fd_ = -1;
    }
  }

  bool Done() const { return fd_ < 0 && next_ == names_.size(); }

 private:
  std::vector<std::string> names_;
  size_t next_ = 0;
  int fd_ = -1;
  bool read_any_ = false;
};

void WriteAll(int fd, const char* buf, size_t n, const std::string& name) {
  while (n > 0) {
    ssize_t w = write(fd, buf, n);
    if (w < 0) Fail(name);
    buf += w;
    n -= static_cast<size_t>(w);
  }
}

// Opens |name| for writing, making the folders on its way when missing.
int OpenOutput(const std::string& name) {
  int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0 || errno != ENOENT) return fd;
  for (size_t slash = name.find('/'); slash != std::string::npos;
       slash = name.find('/', slash + 1)) {
    mkdir(name.substr(0, slash).c_str(), 0755);
  }
  return open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> inputs;
  std::vector<Output> outputs;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
    inputs.push_back(argv[i]);
  if (i + 2 < argc && std::strcmp(argv[i + 1], "--list") == 0) {
    std::ifstream list(argv[i + 2]);
    if (!list) Fail(argv[i + 2]);
    long long size;
    std::string name;
    while (list >> size >> name) outputs.push_back({name, size});
  } else {
    for (++i; i + 1 < argc; i += 2)
      outputs.push_back({argv[i], std::atoll(argv[i + 1])});
  }

  std::vector<char> buf(kBlock);
  InputStream in(inputs);
  size_t held = 0, offset = 0;  // bytes of buf not yet written
  for (const Output& out : outputs) {
    int fd = OpenOutput(out.name);
    if (fd < 0) Fail(out.name);
    long long left = out.size;
    while (left > 0) {
      if (held == 0) {
        held = in.Read(buf.data(), kBlock, true);
        offset = 0;
        if (held == 0) break;  // no input bytes at all
      }
      size_t n =
          held < static_cast<size_t>(left) ? held : static_cast<size_t>(left);
      WriteAll(fd, buf.data() + offset, n, out.name);
      offset += n;
      held -= n;
      left -= static_cast<long long>(n);
    }
    if (close(fd) != 0) Fail(out.name);
  }
  while (!in.Done() && in.Read(buf.data(), kBlock, false) > 0) {
  }
  return 0;
}
