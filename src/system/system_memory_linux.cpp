#include "system_memory.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t Unbounded = std::numeric_limits<std::uint64_t>::max();

std::uint64_t Headroom(std::uint64_t limit, std::uint64_t used) {
    return limit > used ? limit - used : 0;
}

// The value of a "Key:   1234 kB" line of a proc file, in bytes.
std::optional<std::uint64_t> KibibytesField(const fs::path& file, std::string_view key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, key.size(), key) != 0)
            continue;
        std::istringstream fields(line.substr(key.size()));
        std::uint64_t kib = 0;
        if (fields >> kib && kib <= Unbounded / 1024)
            return kib * 1024;
        return std::nullopt;
    }
    return std::nullopt;
}

// A control group file of one number; "max" (no limit in cgroup v2) and what does not read as a
// number give nothing.
std::optional<std::uint64_t> Number(const fs::path& file) {
    std::ifstream in(file);
    std::string text;
    if (!(in >> text))
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The folders of a control group and of its ancestors, the group's own first, down to the
// hierarchy's root, which is `mount`. Steps out of the hierarchy ("..", as a control group
// namespace shows a group outside it) are dropped, so the walk never leaves `mount`.
std::vector<fs::path> GroupAndAncestors(const fs::path& mount, std::string_view group) {
    fs::path folder = mount;
    std::vector<fs::path> chain{folder};
    std::size_t start = 0;
    while (start <= group.size()) {
        const std::size_t end = std::min(group.find('/', start), group.size());
        const std::string_view part = group.substr(start, end - start);
        if (!part.empty() && part != "." && part != "..") {
            folder /= std::string(part);
            chain.push_back(folder);
        }
        start = end + 1;
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// The least headroom over the group and its ancestors in one hierarchy; a level without the two
// files, or without a limit, bounds nothing.
std::uint64_t LeastHeadroom(const fs::path& mount, std::string_view group, const char* limit_file,
                            const char* usage_file) {
    std::uint64_t least = Unbounded;
    for (const fs::path& folder : GroupAndAncestors(mount, group)) {
        const auto limit = Number(folder / limit_file);
        const auto used = Number(folder / usage_file);
        if (limit && used)
            least = std::min(least, Headroom(*limit, *used));
    }
    return least;
}

// Each line of proc/self/cgroup is "hierarchy:controllers:path": "0::path" for the one cgroup v2
// hierarchy, a list with "memory" in it for the v1 memory hierarchy.
std::uint64_t ControlGroupHeadroom(const fs::path& root) {
    std::ifstream in(root / "proc/self/cgroup");
    const fs::path mounts = root / "sys/fs/cgroup";
    std::uint64_t least = Unbounded;
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t first = line.find(':');
        const std::size_t second =
            first == std::string::npos ? std::string::npos : line.find(':', first + 1);
        if (second == std::string::npos)
            continue;
        const std::string_view hierarchy(line.data(), first);
        const std::string_view controllers(line.data() + first + 1, second - first - 1);
        const std::string_view group(line.data() + second + 1, line.size() - second - 1);
        if (hierarchy == "0" && controllers.empty()) {
            least = std::min(least, LeastHeadroom(mounts, group, "memory.max", "memory.current"));
            continue;
        }
        std::size_t start = 0;
        while (start <= controllers.size()) {
            const std::size_t end = std::min(controllers.find(',', start), controllers.size());
            if (controllers.substr(start, end - start) == "memory") {
                least =
                    std::min(least, LeastHeadroom(mounts / "memory", group, "memory.limit_in_bytes",
                                                  "memory.usage_in_bytes"));
                break;
            }
            start = end + 1;
        }
    }
    return least;
}

std::uint64_t OwnAddressSpaceLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return NoAddressSpaceLimit;
    return static_cast<std::uint64_t>(limit.rlim_cur);
}

std::uint64_t AddressSpaceHeadroom(const fs::path& root, std::uint64_t limit) {
    if (limit == NoAddressSpaceLimit)
        return Unbounded;
    // Without the process's size the whole limit is the most it could have left.
    const auto size = KibibytesField(root / "proc/self/status", "VmSize:");
    return Headroom(limit, size.value_or(0));
}

} // namespace

std::uint64_t AvailableMemoryBytes(const MemorySources& sources) {
    const fs::path root = sources.root;
    const std::uint64_t system =
        KibibytesField(root / "proc/meminfo", "MemAvailable:").value_or(Unbounded);
    const std::uint64_t limit = sources.address_space_limit.value_or(OwnAddressSpaceLimit());
    return std::min({system, ControlGroupHeadroom(root), AddressSpaceHeadroom(root, limit)});
}
