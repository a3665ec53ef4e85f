#pragma once

// What the About window says of the program's maker. A distributor changes these lines and
// nothing else.

namespace zarnilo::about {

/// The maker's web site: a host name, opened as http://<host>.
inline constexpr char webHost[] = "www.example.com";
/// Where the mail link writes to.
inline constexpr char mailAddress[] = "zarnilo@example.com";
/// The author, as the About window names them.
inline constexpr char authorName[] = "Imię Nazwisko";
/// The rights notice: the maker and the author.
inline constexpr char rightsNotice[] = "© Wydawca, Imię Nazwisko";

} // namespace zarnilo::about
