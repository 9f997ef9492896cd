#include "kernel/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <optional>

#include "kernel/unicode.h"

namespace zbkrn {
namespace {

class DescriptorFile final : public File {
 public:
  DescriptorFile(std::shared_ptr<const Descriptor> descriptor, bool writable)
      : m_descriptor(std::move(descriptor)), m_writable(writable) {}

  std::int64_t Read(void* buffer, std::size_t size) override {
    return Transfer(pread, static_cast<char*>(buffer), size);
  }

  std::int64_t Write(const void* buffer, std::size_t size) override {
    return m_writable ? Transfer(pwrite, static_cast<const char*>(buffer), size) : -1;
  }

  std::int64_t Seek(std::int64_t offset, std::int32_t origin) override {
    const std::int64_t base = PositionOf(origin);
    if (base < 0 || offset < -base || offset > INT64_MAX - base) return -1;
    m_position = base + offset;
    return m_position;
  }

 private:
  std::int64_t PositionOf(std::int32_t origin) const {
    switch (origin) {
      case Z_SEEK_BEGIN: return 0;
      case Z_SEEK_CURRENT: return m_position;
      case Z_SEEK_END: return lseek(m_descriptor->Number(), 0, SEEK_END);
      default: return -1;
    }
  }

  /// Repeats a system call that may stop short until all is moved or the file ends.
  template <typename Call, typename Byte>
  std::int64_t Transfer(Call call, Byte* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
      const ssize_t count = call(m_descriptor->Number(), bytes + done, size - done, m_position);
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) return -1;
      if (count == 0) break;
      done += count;
      m_position += count;
    }
    return static_cast<std::int64_t>(done);
  }

  std::shared_ptr<const Descriptor> m_descriptor;
  bool m_writable;
  std::int64_t m_position = 0;
};

class HostFile final : public File {
 public:
  HostFile(const Z_FILEIO& io, const char16_t* name, std::int32_t flags, std::int32_t permission)
      : m_io(io), m_file(io.open(name, flags, permission, io.user)) {}

  bool IsOpen() const { return m_file != Z_INVALID_HFILE; }

  std::int64_t Read(void* buffer, std::size_t size) override {
    return m_io.read(m_file, buffer, size, m_io.user);
  }

  std::int64_t Write(const void* buffer, std::size_t size) override {
    return m_io.write ? m_io.write(m_file, buffer, size, m_io.user) : -1;
  }

  std::int64_t Seek(std::int64_t offset, std::int32_t origin) override {
    return m_io.seek(m_file, offset, origin, m_io.user);
  }

  std::int32_t Close() override { return m_io.close(m_file, m_io.user); }

 private:
  Z_FILEIO m_io;
  Z_HFILE m_file;
};

class Redirection {
 public:
  void Set(const Z_FILEIO* io) {
    const std::scoped_lock lock(m_mutex);
    m_io = io ? std::optional(*io) : std::nullopt;
  }

  std::optional<Z_FILEIO> Get() {
    const std::scoped_lock lock(m_mutex);
    return m_io;
  }

 private:
  std::mutex m_mutex;
  std::optional<Z_FILEIO> m_io;
};

constinit Redirection redirection;

std::unique_ptr<File> OpenOnDisk(const char16_t* name, std::int32_t flags) {
  const int mode = O_CLOEXEC | (flags & Z_OPEN_WRITE ? O_RDWR : O_RDONLY) |
                   (flags & Z_OPEN_CREATE ? O_CREAT : 0) | (flags & Z_OPEN_TRUNCATE ? O_TRUNC : 0);
  auto descriptor =
      std::make_shared<const Descriptor>([&] { return open(ToUtf8(name).c_str(), mode, DEFFILEMODE); });
  struct stat status {};
  if (fstat(descriptor->Number(), &status) != 0 || S_ISDIR(status.st_mode)) return nullptr;
  return OpenOnDescriptor(std::move(descriptor), flags);
}

std::unique_ptr<File> Open(const char16_t* name, std::int32_t flags, std::int32_t permission) {
  if (!name) return nullptr;
  const std::optional<Z_FILEIO> io = redirection.Get();
  if (!io) return OpenOnDisk(name, flags);
  if (!io->open || !io->read || !io->seek || !io->close) return nullptr;
  auto file = std::make_unique<HostFile>(*io, name, flags, permission);
  return file->IsOpen() ? std::move(file) : nullptr;
}

File* FileOf(Z_HFILE handle) { return handle == Z_INVALID_HFILE ? nullptr : reinterpret_cast<File*>(handle); }

}  // namespace

Descriptor::~Descriptor() {
  if (IsOpen()) close(m_number);
}

std::unique_ptr<File> OpenOnDescriptor(std::shared_ptr<const Descriptor> descriptor, std::int32_t flags) {
  return std::make_unique<DescriptorFile>(std::move(descriptor), (flags & Z_OPEN_WRITE) != 0);
}

}  // namespace zbkrn

using namespace zbkrn;

void Z_RedirectIO(const Z_FILEIO* io) { redirection.Set(io); }

Z_HFILE Z_RedirectedOpen(const char16_t* name, int32_t flags, int32_t permission) {
  return MakeHandle([&] { return Open(name, flags, permission); });
}

int64_t Z_RedirectedRead(Z_HFILE file, void* buffer, size_t size) {
  return FileOf(file) ? FileOf(file)->Read(buffer, size) : -1;
}

int64_t Z_RedirectedWrite(Z_HFILE file, const void* buffer, size_t size) {
  return FileOf(file) ? FileOf(file)->Write(buffer, size) : -1;
}

int64_t Z_RedirectedSeek(Z_HFILE file, int64_t offset, int32_t origin) {
  return FileOf(file) ? FileOf(file)->Seek(offset, origin) : -1;
}

int32_t Z_RedirectedClose(Z_HFILE file) {
  const std::unique_ptr<File> owned(FileOf(file));
  return owned ? owned->Close() : Z_ERROR_INVALID_ARGUMENT;
}
