# SPDX-FileCopyrightText: 2027 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-building for 64-bit Windows with Debian's mingw-w64 GCC, the posix thread flavour (which
# Qt needs for std::thread and std::mutex). Used for Qt itself and for Zarnilo (tools/windows).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZARNILO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZARNILO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZARNILO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ZARNILO_MINGW}-windres)

# Libraries and headers come from the target's own folders (Qt's prefix is added with
# CMAKE_PREFIX_PATH); programs that run during the build come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${ZARNILO_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
