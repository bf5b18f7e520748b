#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::test {

// Folder of the recorded web service documents (outside the repository).
std::filesystem::path FixturesDir();
// Bytes of one recorded document; fails the test with a clear message when
// the folder or the file is missing.
std::string ReadFixture(const std::string& name);
// Names of the recorded documents that start with prefix, sorted.
std::vector<std::string> FixtureNames(const std::string& prefix);
// The same for the documents of the current web service (version 2).
std::filesystem::path FixturesV2Dir();
std::string ReadV2Fixture(const std::string& name);
std::vector<std::string> V2FixtureNames(const std::string& prefix);
// Folder of the objective and team facts (objectives.tsv, teams.tsv) the
// shipped data files are made from (outside the repository).
std::filesystem::path SharedDataDir();
// Folder of the data files shipped beside the executable (in the source tree).
std::filesystem::path DataDir();
// Folder of the built programs, with every shipped data file copied beside them.
std::filesystem::path RuntimeDir();
// A fresh empty folder below the system's temporary folder.
std::filesystem::path MakeTempDir(const std::string& tag);

} // namespace velmora::test
