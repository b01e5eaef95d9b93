# Thin wrapper over CMake. `make run` and `make test` install what is missing first.
BUILD ?= build
WERROR ?= OFF
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 30
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test bench bench-startup fuzz package screenshots clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DPSE_WERROR=$(WERROR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/app/periodensystem

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B build-bench -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-bench -j $(JOBS) --target bench_all
	@build-bench/bench/benchmarks
	@build-bench/bench/bench_formula
	@build-bench/bench/bench_paint --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

bench-startup: deps
	@cmake -S . -B build-bench -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-bench -j $(JOBS) --target startup_window startup_bare
	@bench/startup.sh build-bench

# Each target fuzzes for its share of FUZZ_SECONDS, at least 5 seconds, from its seeds in
# fuzz/seeds/<name> and the corpus it grew before in build-fuzz/corpus/<name>.
FUZZ_TARGETS := numbers isotopes value_extraction spin_edit formula

fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DPSE_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@seconds=$$(( $(FUZZ_SECONDS) / $(words $(FUZZ_TARGETS)) )); [ $$seconds -ge 5 ] || seconds=5; \
	for name in $(FUZZ_TARGETS); do \
		echo "fuzz_$$name: $$seconds s"; \
		mkdir -p build-fuzz/corpus/$$name; \
		build-fuzz/fuzz/fuzz_$$name -max_total_time=$$seconds -print_final_stats=1 \
			-artifact_prefix=build-fuzz/fuzz_$$name- build-fuzz/corpus/$$name fuzz/seeds/$$name \
			|| exit 1; \
	done

package: deps
	@cmake -S . -B build-package -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=Release \
		-DPSE_WERROR=$(WERROR) >/dev/null
	@cmake --build build-package -j $(JOBS) --target periodensystem periodensystem-export
	@rm -f build-package/*.deb
	@cd build-package && cpack -G DEB >/dev/null
	@tests/package_test.sh build-package/*.deb
	@echo "package: $$(ls build-package/*.deb)"

# The pictures README.md shows: the window after a click on iron, the tools, and tables from the export
# tool. The zoom pictures are cut from the table, below the menu bar, counted from the bottom.
screenshots: build
	@mkdir -p docs
	@QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/tests/screens/desktop.json \
		$(BUILD)/tests/tst_main_window clickShowsTheElement tableIsDrawnAtDeviceResolution >/dev/null
	@cp $(BUILD)/tests/main-window.png docs/window.png
	@QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/tests/screens/desktop.json \
		$(BUILD)/tests/tst_menus_and_calculators tableClickAppendsToTheFormula \
		bondStartsFromTheSelectionAndTakesClicks >/dev/null
	@cp $(BUILD)/tests/molare-masse.png $(BUILD)/tests/bindungstyp.png docs/
	@QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/tests/screens/desktop.json \
		$(BUILD)/tests/tst_tool_outputs everyPartFollowsTheZoom >/dev/null
	@cp $(BUILD)/tests/werkzeug-*-100.png $(BUILD)/tests/werkzeug-*-200.png docs/
	@convert $(BUILD)/tests/main-window.png -gravity SouthWest -crop 380x150+60+537 +repage docs/zoom-100.png
	@convert $(BUILD)/tests/main-window-200.png -gravity SouthWest -crop 760x300+120+1074 +repage docs/zoom-200.png
	@$(BUILD)/app/periodensystem-export --property Schmelztemperatur --output docs/schmelztemperatur.png
	@$(BUILD)/app/periodensystem-export --property Entdeckungszeit --year 1766 --output docs/bis-1766.png
	@$(BUILD)/app/periodensystem-export --property Aggregatzustand --temperature 1000 --output docs/aggregatzustand-1000.png
	@$(BUILD)/app/periodensystem-export --property Schmelztemperatur --palette kontrast --output docs/kontrast.png
	@$(BUILD)/app/periodensystem-export --shells Na --output docs/atombau-natrium.png
	@$(BUILD)/app/periodensystem-export --trend Atomradius --output docs/trend-atomradius.png
	@echo "docs/: window.png molare-masse.png bindungstyp.png zoom-100.png zoom-200.png schmelztemperatur.png bis-1766.png aggregatzustand-1000.png kontrast.png atombau-natrium.png trend-atomradius.png werkzeug-*-100.png werkzeug-*-200.png"

clean:
	@rm -rf build build-*
