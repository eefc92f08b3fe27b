# SPDX-License-Identifier: GPL-3.0-or-later
# Two commands do everything on a fresh Debian 12 machine:
#   make run    install what is missing, build, and start the program
#   make test   install what is missing, build, and run the whole test suite
#   make web       build the page for browsers into build-web/site
#   make web-serve serve that page on 127.0.0.1
# and two put the program on a system:
#   make install   install it under PREFIX (/usr/local), or into DESTDIR
#   make uninstall remove what make install put there
#   make package   build a Debian package of it and check it with lintian

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
SCREENSHOT ?= $(BUILD_DIR)/xantira-window.png
PREFIX ?= /usr/local
DESTDIR ?=
# The files make install put in place, which make uninstall removes.
INSTALLED ?= $(BUILD_DIR)/installed_files.txt
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 600

# Beside the compiler and Qt: Qt's SVG and print support, its translation tools
# and its own Russian texts; poppler reads the exported PDFs back, and the
# accessibility test reads the window over D-Bus with pyatspi, typing with xdotool;
# the keys test presses them on a virtual display under openbox; the screen
# reader test runs Orca there, speaking through speech-dispatcher and
# espeak-ng into libao's silent driver.
PACKAGES := cmake g++ make qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools \
  qt6-translations-l10n libbenchmark-dev libicu-dev xvfb xauth fonts-dejavu-core desktop-file-utils appstream \
  poppler-utils dbus dbus-x11 at-spi2-core python3-pyatspi python3-gi gir1.2-atspi-2.0 xdotool \
  orca speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins espeak-ng libao4 openbox
# make package also needs dpkg-shlibdeps, the file type check of CPack and lintian.
PACKAGE_TOOLS := dpkg-dev file lintian
# make fuzz compiles with clang 16, the first Debian clang that takes the project's C++20, and its libFuzzer.
FUZZ_TOOLS := clang-16 libclang-rt-16-dev
# .ci/run checks the formatting of the sources.
FORMAT_TOOLS := clang-format
# make web compiles the core with clang 19 for WebAssembly against wasi-libc and
# the wasm32 libc++, makes the fonts WOFF2 with fonttools and brotli; its tests run
# in Node with Debian's Chromium. npm comes with some builds of nodejs: see web-deps.
WEB_TOOLS := clang-19 lld-19 llvm-19 wasi-libc libc++-19-dev-wasm32 libc++abi-19-dev-wasm32 \
  libclang-rt-19-dev-wasm32 nodejs chromium python3-fonttools python3-brotli
WEB_DIR ?= build-web
WEB_PORT ?= 8080
# make test runs the page's tests too; WEB_TEST=no leaves them out.
WEB_TEST ?= yes
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: all deps package-deps configure build app run test bench install uninstall package clean \
  web-deps web web-serve web-modules web-test web-bench

all: build

deps: WANTED := $(PACKAGES)
package-deps: WANTED := $(PACKAGE_TOOLS)
package-deps: deps
fuzz-deps: WANTED := $(FUZZ_TOOLS)
fuzz-deps: deps
format-deps: WANTED := $(FORMAT_TOOLS)
web-deps: WANTED := $(WEB_TOOLS)
deps package-deps fuzz-deps format-deps web-deps:
	@missing=$$(for p in $(WANTED); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The program and its probe only: no waiting for the tests and the benchmarks.
app: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target xantira xantira-probe

# With a display the window opens; without one it starts under a virtual
# display, saves a screenshot of the window and exits.
run: app
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD_DIR)/bin/xantira; \
	else \
	  echo '{"shot": "$(abspath $(SCREENSHOT))"}' | QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1280x800x24' \
	    $(BUILD_DIR)/bin/xantira-probe > /dev/null && \
	  echo "No display here: the program ran under xvfb-run; screenshot of its window: $(abspath $(SCREENSHOT))"; \
	fi

test: build $(if $(filter yes,$(WEB_TEST)),web-test)
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The page: the plain core compiled to WebAssembly (web/CMakeLists.txt), then
# the site put together as plain files that any static host serves.
web: web-deps
	@command -v npm > /dev/null || { $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends npm; }
	cmake -S web -B $(WEB_DIR)/core -DCMAKE_TOOLCHAIN_FILE=$(abspath web/wasm32-wasi.cmake)
	cmake --build $(WEB_DIR)/core -j $(JOBS)
	/usr/bin/python3 web/tools/build_site.py . $(WEB_DIR)/core/xantira.wasm $(WEB_DIR)/site

# The page's figures of speed and size, as the README gives them.
web-bench: web-modules
	cd web && XANTIRA_SITE=$(abspath $(WEB_DIR)/site) node bench/bench.mjs

web-serve: web
	node web/tools/serve.mjs $(WEB_DIR)/site $(WEB_PORT)

# The tests' packages, as web/package-lock.json pins them.
web-modules: web
	@[ web/node_modules/.package-lock.json -nt web/package-lock.json ] || (cd web && npm ci --no-audit --no-fund)

# Against the native program and probe of BUILD_DIR.
web-test: web-modules build
	cd web && XANTIRA_SITE=$(abspath $(WEB_DIR)/site) XANTIRA_BIN_DIR=$(abspath $(BUILD_DIR))/bin \
	  node --test --test-concurrency=1 tests/

# The benchmarks measure the window at its full size, on a screen that holds
# it: the offscreen platform's own screen is smaller. The start-up bench runs
# the window on both screens itself.
BENCH_PLATFORM := offscreen:configfile=$(abspath tests/support/large_screen.json)
bench: build
	QT_QPA_PLATFORM=$(BENCH_PLATFORM) $(BUILD_DIR)/bin/xantira-bench
	QT_QPA_PLATFORM=$(BENCH_PLATFORM) $(BUILD_DIR)/bin/xantira-startup-bench

# Through sudo only where the destination is not writable. CMake's list of the
# files installed is rewritten by every install from the build directory, CPack's
# and the install test's too, and leaves DESTDIR out, so make install keeps its
# own: where it installed, then every file with DESTDIR.
install: app
	@dir="$(DESTDIR)$(PREFIX)"; while [ ! -e "$$dir" ]; do dir=$$(dirname "$$dir"); done; \
	if [ -w "$$dir" ]; then sudo=; else sudo="$(SUDO)"; fi; \
	$$sudo env DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)" && \
	{ echo "$(DESTDIR)$(PREFIX)"; sed 's|^|$(DESTDIR)|' $(BUILD_DIR)/install_manifest.txt; } > "$(INSTALLED)"

# Given the PREFIX and DESTDIR of the last make install, removes the files it
# installed and the program's own directories (share/doc/xantira) once empty;
# the shared ones (bin, share/applications...) stay.
uninstall:
	@set -e; [ -f "$(INSTALLED)" ] || { echo "$(INSTALLED) is missing: nothing to uninstall" >&2; exit 1; }; \
	root=$$(head -n 1 "$(INSTALLED)"); \
	if [ "$$root" != "$(DESTDIR)$(PREFIX)" ]; then \
	  echo "The last make install went to $$root, not $(DESTDIR)$(PREFIX): give make uninstall its PREFIX and DESTDIR" >&2; \
	  exit 1; \
	fi; \
	dir="$$root"; while [ ! -e "$$dir" ]; do dir=$$(dirname "$$dir"); done; \
	if [ -w "$$dir" ]; then sudo=; else sudo="$(SUDO)"; fi; \
	tail -n +2 "$(INSTALLED)" | $$sudo xargs -r -d '\n' rm -fv --; \
	tail -n +2 "$(INSTALLED)" | sed -n 's|/[^/]*$$||p' | sort -u | grep '/xantira$$' | \
	  $$sudo xargs -r -d '\n' rmdir --ignore-fail-on-non-empty --; \
	rm -f "$(INSTALLED)"

package: package-deps app
	rm -f $(BUILD_DIR)/xantira_*.deb
	cd $(BUILD_DIR) && cpack -G DEB
	lintian $(BUILD_DIR)/xantira_*.deb

# The libFuzzer targets of tests/fuzz, built with clang apart from the program.
# make fuzz runs each for FUZZ_SECONDS from its committed corpus; the inputs it
# finds go to $(FUZZ_DIR)/corpus/<target>, one that fails to $(FUZZ_DIR)/<target>-crash-*.
FUZZ_TARGETS := read_numeral rows progress_file number_list command_line
.PHONY: fuzz-deps format-deps fuzz-build fuzz-replay fuzz

fuzz-build: fuzz-deps
	cmake -S tests/fuzz -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++-16
	cmake --build $(FUZZ_DIR) -j $(JOBS)

# Every committed input once, without fuzzing.
fuzz-replay: fuzz-build
	for t in $(FUZZ_TARGETS); do $(FUZZ_DIR)/$$t -runs=0 -artifact_prefix=$(FUZZ_DIR)/$$t- tests/fuzz/corpus/$$t || exit 1; done

fuzz: fuzz-build
	for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$t && \
	  $(FUZZ_DIR)/$$t -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(FUZZ_DIR)/$$t- \
	    $(FUZZ_DIR)/corpus/$$t tests/fuzz/corpus/$$t || exit 1; \
	done

clean:
	rm -rf $(BUILD_DIR) $(WEB_DIR)
