#pragma once
// The key set file KeySet.ini: the list of bindings from one run to the next.
//   [Count]   KeySetCount=<entries>
//   [VK]      VK_<position>=<key name>
//   [HotKey]  <key name>=<identifier>
//   [KeyName] <key name>=<path>
//   [KeyDesc] <key name>=<list line>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/HotKeyList.h"
#include "catalogue/ProfileDocument.h"
#include "platform/AnsiCodePage.h"
#include "platform/FileStore.h"
#include "platform/LeadBytes.h"

inline constexpr const char* kKeySetName = "KeySet.ini";

// The full path of the key set file in the directory, which the program takes at start-up
// and keeps: the current directory may move later. Without a directory, the relative name.
std::string KeySetPathIn(const std::optional<std::string>& directory, const LeadBytes& lead);

// The entries the file holds, in position order. A missing or unreadable file holds none.
// Positions past the last "VK_n" line of the file yield nothing, whatever the count says.
// inexactPaths, when given, receives the positions (ascending) of the entries whose path
// holds characters the ANSI code page cannot hold: what was read names no file.
std::vector<HotKeyItem> ReadKeySetEntries(const ProfileDocument& file,
                                          std::vector<std::size_t>* inexactPaths = nullptr);
std::vector<HotKeyItem> ReadKeySetFile(FileStore& files, const AnsiCodePage& codePage,
                                       const std::string& path,
                                       std::vector<std::size_t>* inexactPaths = nullptr);

// Writes the count and every entry's keys into the file content; other lines stay. An entry
// whose key name no key line can hold (a hand-edited "[Count]") gets its VK line only.
void WriteKeySetEntries(ProfileDocument& file, const HotKeyList& list);
// Writes the list to the key set file in one step; false, the old file untouched, when
// the file cannot be read or replaced.
bool SaveKeySetFile(FileStore& files, const AnsiCodePage& codePage, const std::string& path,
                    const HotKeyList& list);
