# Shared by scripts/test and scripts/run: installing what is missing, building, and Wine.
# Sourced, not run.

TOLVANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD_DIR="$TOLVANE_ROOT/build"
NATIVE_BUILD="$BUILD_DIR/native"
# Another Windows build or Wine prefix, when these variables name one.
WINDOWS_BUILD="${TOLVANE_WINDOWS_BUILD:-$BUILD_DIR/windows}"
WINDOWS_BIN="$WINDOWS_BUILD/src/win32"

# Installs the Debian packages of the list that are not installed yet.
install_missing() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  # Packages of the 32-bit architecture (wine32:i386) need it known to dpkg first.
  if [[ " ${missing[*]}" == *":i386"* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386 || return 1
  fi
  $sudo apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
      "${missing[@]}" >/dev/null
}

# Both bitnesses: the x64 build makes the x86 one too, and Wine runs both in one prefix. The help
# is compiled with chmcmd (fp-utils) and unpacked for its test with extract_chmLib (libchm-bin).
WINDOWS_PACKAGES=(cmake g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
                  g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix googletest
                  wine wine64 wine32:i386 xvfb xauth fonts-ipafont-gothic locales
                  fp-utils libchm-bin libz-mingw-w64-dev)

# The x64 build, with the x86 one of the product in x86/ below it (WINDOWS_BIN_X86).
WINDOWS_BIN_X86="$WINDOWS_BUILD/x86/src/win32"
build_windows() {
  cmake -S "$TOLVANE_ROOT" -B "$WINDOWS_BUILD" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$TOLVANE_ROOT/cmake/mingw-w64-posix.cmake" >/dev/null &&
    cmake --build "$WINDOWS_BUILD" -j2
}

# Wine in a prefix of our own below build/, quiet, without the Mono and Gecko prompts.
use_wine_prefix() {
  export WINEPREFIX="${TOLVANE_WINEPREFIX:-$BUILD_DIR/wineprefix}"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEARCH=win64
  stop_wine
  ensure_japanese_locale
  # A prefix made before 32-bit Wine was installed cannot run 32-bit programs: made anew.
  if [ -f "$WINEPREFIX/system.reg" ] &&
     [ ! -f "$WINEPREFIX/drive_c/windows/syswow64/kernel32.dll" ]; then
    rm -rf "$WINEPREFIX"
  fi
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Preparing the Wine prefix (first time only)..."
    "${JAPANESE[@]}" wineboot -i >/dev/null 2>&1
    # The dialog font of a Japanese prefix is "MS UI Gothic", which Wine lacks: without a
    # stand-in every Japanese glyph of a message box is an empty box.
    "${JAPANESE[@]}" wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS UI Gothic' \
      /t REG_SZ /d IPAGothic /f >/dev/null 2>&1
    wineserver -w
  fi
}

# The stand-in remote-control component, registered as "Halyard.Body" in our prefix, so that
# Tolvane.exe runs against the stand-in CAD where no real CAD and component exist: the x64 one
# for the x64 Tolvane.exe, the x86 one for the x86 (regsvr32 hands a 32-bit library to its
# 32-bit self, which registers it for 32-bit programs).
register_standin_component() {
  local bin
  for bin in "$WINDOWS_BIN" "$WINDOWS_BIN_X86"; do
    "${JAPANESE[@]}" wine regsvr32 /s "$(winepath -w "$bin/HalyardStandIn.dll")" >/dev/null 2>&1
  done
  # Registered without a display: what runs next must not inherit this session's desktop.
  stop_wine
}

# Ends every Wine process of the prefix. A prefix's processes share one desktop bound to the X
# display they started on; a suite on a new virtual display must not meet a desktop of an old one.
stop_wine() {
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
}

# Wine takes the code page from the locale variables, but names files through the C library,
# which needs the locale itself to make Japanese file names.
ensure_japanese_locale() {
  locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$' && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo localedef -i ja_JP -f UTF-8 ja_JP.UTF-8 >/dev/null 2>&1
}

# Put before a command, runs a Windows program as on a Japanese system: code page CP932.
JAPANESE=(env LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8)

# Runs a command with a display: the current one, or a virtual one when there is none.
with_display() {
  if [ -n "${DISPLAY:-}" ]; then
    "$@"
  else
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  fi
}
