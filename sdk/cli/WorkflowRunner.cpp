/*
 * Takes a `run` command line to an exit code. runCommand turns the arguments into RunOptions, and
 * WorkflowRunner::run hands them to a Run, whose execute drives the stages in a fixed order. The
 * seed model is loaded and changed by the model measures, then saved and translated into a
 * workspace; the EnergyPlus measures change that workspace, it is printed as the engine's input,
 * and the reporting measures follow the simulation. Stages share their data through Run's members,
 * and the first that answers false ends the chain. From the moment the workflow is loaded, success
 * and failure alike end in finish, which writes out.vtw and run.log.
 */
#include "WorkflowRunner.hpp"

#include "EngineProcess.hpp"
#include "ProgressChannel.hpp"
#include "RunLog.hpp"
#include "ScriptMeasureRunner.hpp"
#include "SimulationInput.hpp"
#include "StandardReport.hpp"
#include "WorkflowFolder.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/model/site/WeatherFile.hpp>
#include <roriruveru/core/AtomicFile.hpp>
#include <roriruveru/core/FileHelpers.hpp>
#include <roriruveru/core/Json.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <json/value.h>

#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <exception>
#include <future>
#include <ostream>
#include <string_view>
#include <thread>

#include <unistd.h>

namespace fs = boost::filesystem;

namespace vantora::cli {

// Logged both when the variable is unset or empty and when it names something that cannot be
// executed; in the second case simulate adds a record with the path it found.
const char* const noEngineMessage =
  "No EnergyPlus engine: set ENERGYPLUS_EXE_PATH to the energyplus executable. Nothing was simulated.";

// Logged by simulate when no weather file was settled on and the finished input holds no design
// day.
const char* const nothingToSimulateMessage =
  "The model has neither a weather file nor a design day: the engine would have nothing to simulate. Set a "
  "weather file or add design days on the Site tab. Nothing was simulated.";

// Goes to the error stream after a mistake on the command line, and to the output stream ahead of
// runHelp when help is asked for.
const char* const runUsage =
  "usage: vantora [--verbose] run (-s PORT | --show-stdout) -w WORKFLOW.vtw\n"
  "       vantora [--verbose] run -m -w WORKFLOW.vtw\n";

// What `vantora run --help` adds to the usage: what the command does, its
// options, exit codes and environment.
const char* const runHelp = R"(
Runs a workflow as the Run tab does: its model measures, the translation of
the model to EnergyPlus input, its EnergyPlus measures, the simulation and its
reporting measures. It writes run/ (in.vtm, in.idf, the engine's output,
run.log), reports/ and out.vtw, whose status is "Success" or "Fail", beside
the workflow.

Before it runs, it removes out.vtw and all of run/ and reports/ beside the
workflow, with everything in them: keep no files of your own there. It removes
them only where a run made them: a run writes a .vantora-run file into
run/ and reports/ before anything else (runs of earlier versions left
run/run.log), and out.vtw holds "completed_status", which only a run
writes; a run/, reports/ or out.vtw without that is named and the run
refused, with nothing removed. A workflow is a JSON object with at least
one of a workflow's keys: it clears the folder even where it cannot be read
(a key missing or of the wrong kind); that run leaves no out.vtw, and
run/run.log names the step and key at fault. A file that is no workflow (a
text file, a list, a JSON object with none of a workflow's keys), a folder,
or the folder's own out.vtw is refused as no workflow, with nothing removed
or written, but that a .vtw file that is no workflow is a failed run of it:
an out.vtw of an earlier run beside it is removed. One run at a time works
in a folder: a second run there, of any workflow, is refused, naming the
run under way, with nothing removed.

Log records go to standard output as they come. Without a weather file
(the workflow's, else the model's) the engine runs the design days only;
with no design day either, the simulation step fails.

The workflow is a JSON file: "seed_file" names the model to start from,
"weather_file" its weather, "measure_paths" the folders that hold measures,
and "steps" the measures to apply, each by its folder ("measure_dir_name")
with its "arguments". docs/measure-writing.md, section "The workflow file",
describes every key; its section "The measure folder" describes measure.xml.

Options:
  -w, --workflow FILE      the workflow (.vtw) to run
  -s, --socket PORT        send the progress lines to 127.0.0.1:PORT
  --show-stdout            write the progress lines to standard output
  -m, --measures-only      run the model measures only and write run/in.vtm,
                           run/run.log and out.vtw, no reports/ (Apply
                           Measure Now); progress goes to standard output
  --verbose                write debug records too
  -h, --help               show this help

Exit codes:
  0  the run succeeded
  1  the run failed; run/run.log (when it was written) and the log on
     standard output say why
  2  the command line was not understood

Environment:
  ENERGYPLUS_EXE_PATH                the EnergyPlus program; without it the
                                     simulation step fails and nothing is
                                     simulated (not read with -m)
  VANTORA_MEASURE_RUN_TIMEOUT        seconds a measure may run (default 600)
  VANTORA_MEASURE_ARGUMENTS_TIMEOUT  seconds a measure's interpreter may take
                                     to start (default 60)
)";

namespace {

  // One measure step as the run sees it once prepared.
  struct PreparedStep
  {
    // The step that finish puts the result on, before the workflow is turned into text.
    MeasureStep step;
    // Decides in runStep whether the measure gets the model or the workspace. Steps in
    // m_untypedSteps carry ModelMeasure here merely to fill the field, as no stage runs that list.
    MeasureType type;
    // Empty until prepareStep has read the measure folder, and empty again when that fails.
    // runStep dereferences it unchecked, so a step has to be prepared with success before it runs.
    std::optional<QMXMeasure> measure;
    // Not owned. Null means that the script runner carries out the measure.
    const MeasureFunction* builtIn = nullptr;
    WorkflowStepResult result;
    // Set when preparation fails or the step has run. A step the run did not get to keeps false,
    // and finish then puts no result on it.
    bool hasResult = false;

    // The name for log and progress lines: the step's own name unless it is missing or empty, then
    // the measure's display name, then the folder name, which is what remains for a step whose
    // measure could not be read.
    std::string title() const {
      if (const auto name = step.name(); name && !name->empty()) {
        return *name;
      }
      return measure ? measure->displayName() : step.measureDirName();
    }
  };

  // "area = 2.5 m2": a value a measure registered ({"name", "value", "units"?}).
  std::string valueText(const Json::Value& value) {
    // The order of the tests matters: jsoncpp counts a double without a fraction as integral, so
    // 3.0 is written as 3, while 2.5 falls through to formatDouble.
    const Json::Value& held = value["value"];
    std::string text;
    if (held.isString()) {
      text = held.asString();
    } else if (held.isBool()) {
      text = held.asBool() ? "true" : "false";
    } else if (held.isIntegral()) {
      text = std::to_string(held.asLargestInt());
    } else {
      text = detail::formatDouble(held.asDouble());
    }
    // Units that are missing or no string leave nothing behind, not even the space before them.
    const std::string units = value["units"].isString() ? " " + value["units"].asString() : std::string();
    return value["name"].asString() + " = " + text + units;
  }

  // Parts the paths with a comma and a space, for the "searched ..." part of messages; an empty
  // list gives an empty text.
  std::string joinPaths(const std::vector<path>& paths) {
    std::string text;
    for (const auto& p : paths) {
      text += (text.empty() ? "" : ", ") + toString(p);
    }
    return text;
  }

  // "a", "b", "c".
  std::string quotedList(const std::vector<std::string>& keys) {
    // The separator goes in before each key but the first, told by whether the text is still
    // empty, so an empty list gives an empty text.
    std::string text;
    for (const auto& key : keys) {
      text += (text.empty() ? "\"" : ", \"") + key + "\"";
    }
    return text;
  }

  // Lets go of large objects on threads of their own: tearing down a model of
  // many thousand objects is a noticeable part of a run, and nothing needs to
  // wait for it but the run's end.
  class BackgroundRelease
  {
   public:
    BackgroundRelease() = default;
    BackgroundRelease(const BackgroundRelease&) = delete;
    BackgroundRelease& operator=(const BackgroundRelease&) = delete;
    // A std::thread destroyed while still joinable ends the program, so the threads are joined
    // before the vector goes.
    ~BackgroundRelease() { wait(); }

    // Takes the last hold on a store: it is torn down on a thread of its own.
    void release(std::shared_ptr<void> store) {
      // The store is torn down on the new thread only if this is the last hold, so a caller first
      // takes the shared pointer, then resets its own object, then calls this. The list has no
      // lock: writeInput may call from another thread, and preprocess waits for writeInput to end
      // before it calls.
      m_threads.emplace_back([held = std::move(store)]() mutable { held.reset(); });
    }

    // Clearing the list afterwards lets this be called again: a second call finds nothing to join.
    void wait() {
      for (auto& thread : m_threads) {
        thread.join();
      }
      m_threads.clear();
    }

   private:
    std::vector<std::thread> m_threads;
  };

  // The state of one run, from its first progress line to its last.
  class Run
  {
   public:
    // Options, built-in measures and script runner are kept by reference and must outlive the Run.
    // The log and the progress channel are given the same stream.
    Run(const RunOptions& options, std::ostream& out, const BuiltInMeasures& builtIns,
        const MeasureScriptRunner& scripts)
      : m_options(options), m_log(out, options.verbose), m_progress(out), m_builtIns(builtIns), m_scripts(scripts) {}

    // Runs everything and answers the exit code, 0 or 1. A socket that cannot be reached is no
    // reason to fail: the run goes on with a warning.
    int execute() {
      if (m_options.port) {
        std::string error;
        if (!m_progress.connect(*m_options.port, error)) {
          m_log.warn("Cannot connect to 127.0.0.1:" + std::to_string(*m_options.port) + " (" + error
                     + "); progress goes to standard output.");
        }
      }
      m_progress.send("Starting state initialization");
      m_progress.send("Started");
      // Without a loaded workflow m_workflow is empty, and finish dereferences it; such a run
      // therefore ends through finishUnread.
      if (!openWorkflow()) {
        return finishUnread();
      }
      bool ok = false;
      try {
        // The closing line of the initialization is sent whether or not prepare succeeded, so that
        // whoever follows the progress sees the state end. From here on `ok` guards each further
        // stage.
        ok = prepare();
        m_progress.send("Returned from state initialization");
        ok = ok && runStage("vt_measures", m_modelSteps);
        // A measures-only run needs the changed model on disk but no translation; otherwise the
        // save and the translation share the time.
        if (ok && !m_options.measuresOnly) {
          ok = writeChangedModelWhileTranslating();
        } else if (ok) {
          ok = writeChangedModel();
        }
        // Both conditions are needed. An EnergyPlus measure still has to change the workspace,
        // which writeInput reads and then lets go of; and with a translation error the translator
        // stage fails, so the input would be written for nothing.
        if (ok && !m_options.measuresOnly && m_energyPlusSteps.empty() && m_translationErrors.empty()) {
          // Nothing changes the input between here and the engine: it is
          // written while the translation's messages are logged.
          m_writingInput = std::async(std::launch::async, [this] { return writeInput(); });
        }
        // The chain stops at the first stage that answers false: after a failed simulation, for
        // example, neither the reporting measures nor the postprocessing are started or announced.
        if (ok && !m_options.measuresOnly) {
          ok = stage("translator", [this] { return reportTranslation(); })
               && runStage("ep_measures", m_energyPlusSteps)
               && stage("preprocess", [this] { return preprocess(); })
               && stage("simulation", [this] { return simulate(); })
               && runStage("reporting_measures", m_reportingSteps)
               && stage("postprocess", [this] { return postprocess(); });
        }
      } catch (const std::exception& e) {
        // What a measure throws is already caught in runStep; this is for the other steps, such as
        // loading or translating the model. The run still goes through finish, so out.vtw tells of
        // the failure.
        m_log.error(std::string("The run stopped: ") + e.what());
        ok = false;
      }
      return finish(ok);
    }

   private:
    // Frames a stage with its two progress lines. The second is sent for a failed stage too, but
    // not when the body throws.
    template <typename F>
    bool stage(const std::string& name, F&& body) {
      m_progress.send("Starting state " + name);
      const bool ok = body();
      m_progress.send("Returned from state " + name);
      return ok;
    }

    // A run that ends before it has a workflow writes no out.vtw; once the
    // earlier run's outputs are gone, run/run.log says why.
    int finishUnread() {
      // m_runDir is set only after the folder was cleared and run/ made. A run refused before that
      // finds it empty here and writes no log, which leaves the folder as it was.
      if (!m_runDir.empty()) {
        m_log.info("The run failed.");
        writeRunLog();
      }
      m_progress.send("Failure");
      return 1;
    }

    // Checks, locks, reads, clears and loads, in that order. Nothing is removed before the lock is
    // held, as another run could be writing there, nor before the text is known to be a workflow.
    // The refusal of the folder's own out.vtw has to come before the clearing too, which would
    // delete the very file that load reads afterwards.
    bool openWorkflow() {
      m_workflowFile = completeAndNormalize(m_options.workflowFile);
      m_log.debug("Workflow: " + toString(m_workflowFile));
      boost::system::error_code ec;
      // Follows links, and with an error code a missing file is reported as a status and does not
      // throw; the two tests below then choose the message.
      const auto status = fs::status(m_workflowFile, ec);
      if (fs::is_directory(status)) {
        m_log.error(toString(m_workflowFile) + " is a folder, not a workflow file. Nothing was run or removed.");
        return false;
      }
      if (!fs::is_regular_file(status)) {
        m_log.error("The workflow " + toString(m_workflowFile)
                    + (fs::exists(status) ? " is no regular file." : " does not exist."));
        return false;
      }
      // Kept in a member, not a local, because the folder stays locked for as long as this object
      // lives: to the end of the run.
      m_place.emplace(m_workflowFile);
      std::string error;
      if (const auto refusal = m_place->refusal()) {
        m_log.error(*refusal);
        return false;
      }
      if (!m_place->lock(error)) {
        m_log.error(error);
        return false;
      }
      const auto text = filetypes::readFile(m_workflowFile);
      if (!text) {
        m_log.error("Cannot read the workflow " + toString(m_workflowFile) + ".");
        return false;
      }
      // Clearing the folder would cost a mistyped -w the user's own files:
      // only a workflow is taken for one.
      if (const auto why = WorkflowFolder::notAWorkflow(*text)) {
        m_log.error("The file " + toString(m_workflowFile) + " is not a workflow: " + *why + ". "
                    + m_place->forgetEarlierResult());
        return false;
      }
      // A workflow, and the folder this run's from here on. The earlier run's
      // outputs go before anything else can fail, so that none is left
      // looking current.
      m_folder = m_place->folder();
      // A measures-only run gets no reports/ folder. The earlier outputs that could be moved aside
      // are deleted on m_oldOutputs' thread while this run goes on.
      if (!m_place->clear(!m_options.measuresOnly, error, &m_oldOutputs)) {
        m_log.error(error);
        return false;
      }
      m_runDir = m_folder / "run";
      m_reportsDir = m_folder / "reports";
      // Done before the load, so that a misspelt key is named even when the load then fails,
      // perhaps because of it.
      warnUnknownKeys(*text);
      std::string why;
      auto workflow = WorkflowJSON::load(m_workflowFile, &why);
      if (!workflow) {
        m_log.error("The workflow " + toString(m_workflowFile) + " cannot be read: " + why + ".");
        return false;
      }
      m_workflow = *workflow;
      return true;
    }

    // A key the runner does not read would pass unseen, and a misspelt
    // "arguments" would run its measure without the values written there.
    void warnUnknownKeys(const std::string& text) {
      // Logs one warning for each unknown key, told apart by whether it sits in the workflow
      // itself or in one of its steps, with the keys that are taken in that place.
      for (const auto& unknown : WorkflowJSON::unknownKeys(text)) {
        const std::string ignored =
          " has the key \"" + unknown.key + "\", which the runner does not read; it is ignored. ";
        if (!unknown.step) {
          m_log.warn("The workflow" + ignored + "A workflow takes " + quotedList(WorkflowJSON::keys()) + ".");
          continue;
        }
        const std::string folder = unknown.measureDirName.empty() ? std::string("which names no measure folder")
                                                                  : "measure folder '" + unknown.measureDirName + "'";
        // Step indexes count from 0 and are told from 1: index 2 is "Step 3".
        m_log.warn("Step " + std::to_string(*unknown.step + 1) + " (" + folder + ")" + ignored + "A step takes "
                   + quotedList(MeasureStep::keys()) + ".");
      }
    }

    // A path the workflow names: absolute as it is, else from the workflow's
    // root folder, else from its file folders.
    std::optional<path> resolve(const path& named) const {
      // An absolute path that does not exist is not looked for elsewhere by its file name. An
      // empty answer is logged by the caller, which knows what the path was for.
      boost::system::error_code ec;
      if (named.is_absolute()) {
        return fs::exists(named, ec) ? std::optional<path>(named) : std::nullopt;
      }
      const path fromRoot = m_workflow->absoluteRootDir() / named;
      if (fs::exists(fromRoot, ec)) {
        return fromRoot;
      }
      if (const auto found = m_workflow->findFile(named)) {
        return *found;
      }
      return std::nullopt;
    }

    // Gets ready all that the stages need: the steps' measures, the seed model and the weather
    // file. A faulty step does not end it at once; its outcome is kept in `ok`, so that a missing
    // seed or weather file is logged in the same run as the faulty measures.
    bool prepare() {
      bool ok = prepareSteps();
      const auto seed = m_workflow->seedFile();
      if (!seed) {
        // The workflow may be the application's or written by hand: the key is named for both.
        m_log.error("The workflow " + toString(m_workflowFile)
                    + " names no seed model: set its \"seed_file\" to the model (.vtm) to start from."
                      " From the application, save the model first.");
        return false;
      }
      const auto seedPath = resolve(*seed);
      if (!seedPath) {
        m_log.error("The seed model " + toString(*seed) + " does not exist.");
        return false;
      }
      vtversion::VersionTranslator translator;
      translator.setAllowNewerVersions(false);
      m_model = translator.loadModel(*seedPath);
      if (!m_model) {
        // Each message starts on a line of its own below the sentence that names the model.
        std::string reasons;
        for (const auto& message : translator.errors()) {
          reasons += "\n" + message.logMessage();
        }
        m_log.error("The seed model " + toString(*seedPath) + " cannot be loaded:" + reasons);
        return false;
      }
      m_log.info("Seed model: " + toString(*seedPath));
      if (!m_options.measuresOnly) {
        // The workflow's weather file wins over the one the model names. Naming none is no failure
        // here, as the engine can run the design days; naming one that cannot be found is, since
        // the run would otherwise quietly simulate something else.
        std::optional<path> weather;
        if (const auto named = m_workflow->weatherFile()) {
          weather = *named;
        } else if (const auto object = m_model->getOptionalUniqueModelObject<model::WeatherFile>()) {
          if (const auto objectPath = object->path()) {
            weather = *objectPath;
          }
        }
        if (weather) {
          m_weatherFile = resolve(*weather);
          if (!m_weatherFile) {
            m_log.error("The weather file " + toString(*weather) + " was not found; searched " + toString(m_workflow->absoluteRootDir())
                        + " and " + joinPaths(m_workflow->absoluteFilePaths()) + ".");
            return false;
          }
          m_log.info("Weather file: " + toString(*m_weatherFile));
        }
      }
      return ok;
    }

    // Finds every step's measure and decides who runs it, before anything runs.
    bool prepareSteps() {
      const std::pair<MeasureType, std::vector<PreparedStep>*> groups[] = {
        {MeasureType::ModelMeasure, &m_modelSteps},
        {MeasureType::EnergyPlusMeasure, &m_energyPlusSteps},
        {MeasureType::ReportingMeasure, &m_reportingSteps},
      };
      // Every step that was found under some type. A step of the workflow that is missing from
      // this list at the end is one without a type.
      std::vector<MeasureStep> typed;
      bool ok = true;
      for (const auto& [type, steps] : groups) {
        for (const auto& step : m_workflow->getMeasureSteps(type)) {
          // Comes before the measures-only test below: a skipped EnergyPlus or reporting step must
          // still count as typed, or the last loop would take it for an untyped one.
          typed.push_back(step);
          if (m_options.measuresOnly && type != MeasureType::ModelMeasure) {
            continue;
          }
          steps->push_back(PreparedStep{step, type, std::nullopt, nullptr, {}, false});
          // The call stands before `ok` on purpose: the other way round, the first failure would
          // keep the later steps from being checked, and their faults would go unreported.
          ok = prepareStep(steps->back()) && ok;
        }
      }
      for (const auto& step : m_workflow->getMeasureSteps(MeasureType::UtilityMeasure)) {
        typed.push_back(step);
        if (!m_options.measuresOnly) {
          m_log.warn("Utility measure step '" + step.measureDirName() + "' is not part of a simulation run; skipped.");
        }
      }
      // A step whose measure was never found has no type; it fails here, in either kind of run.
      for (const auto& step : m_workflow->workflowSteps()) {
        const auto measureStep = step.optionalCast<MeasureStep>();
        if (measureStep && std::find(typed.begin(), typed.end(), *measureStep) == typed.end()) {
          // Kept in a list that no stage runs, so that finish can write the failure to out.vtw.
          m_untypedSteps.push_back(PreparedStep{*measureStep, MeasureType::ModelMeasure, std::nullopt, nullptr, {}, false});
          ok = prepareStep(m_untypedSteps.back()) && ok;
        }
      }
      return ok;
    }

    // Reads the step's measure and settles whether a built-in function or the script runner
    // carries it out. A fault goes both to the log and into the step's result, so that out.vtw
    // shows it on the step itself.
    bool prepareStep(PreparedStep& prepared) {
      const auto fail = [&](const std::string& message) {
        prepared.result.setStepResult(StepResult::Fail);
        prepared.result.addStepError(message);
        prepared.hasResult = true;
        m_log.error(message);
        return false;
      };
      const std::string dirName = prepared.step.measureDirName();
      const auto folder = m_workflow->findMeasure(dirName);
      if (!folder) {
        return fail("Measure folder '" + dirName + "' was not found; searched " + joinPaths(m_workflow->absoluteMeasurePaths())
                    + ".");
      }
      if (auto loaded = QMXMeasure::load(*folder)) {
        prepared.measure.emplace(*loaded);
      }
      // A folder can fail in two ways: nothing could be loaded, or a measure was loaded that
      // carries an error. The reason is copied out before the measure is dropped.
      if (!prepared.measure || prepared.measure->error()) {
        const std::string reason =
          prepared.measure ? *prepared.measure->error() : std::string("measure.xml is missing or names no measure");
        prepared.measure.reset();
        return fail("Measure folder " + toString(*folder) + " cannot be read: " + reason + " (searched "
                    + joinPaths(m_workflow->absoluteMeasurePaths()) + ").");
      }
      // Built-in measures are found by the measure's uid, not by its folder name. The script
      // runner is asked for its refusal only when there is no built-in, so what it lacks does not
      // stop a built-in measure.
      prepared.builtIn = m_builtIns.find(prepared.measure->uid());
      if (!prepared.builtIn) {
        if (const auto refusal = m_scripts.refusal(*prepared.measure)) {
          return fail(*refusal);
        }
      }
      return true;
    }

    // Runs the steps in the workflow's order and stops at the first that fails; those after it
    // stay without a result. An empty list still sends both stage lines and succeeds.
    bool runStage(const std::string& name, std::vector<PreparedStep>& steps) {
      return stage(name, [&] {
        for (auto& prepared : steps) {
          if (!runStep(prepared)) {
            return false;
          }
        }
        return true;
      });
    }

    // Applies one prepared step and answers whether the run may go on. The start and end times,
    // the result and the "Applied" line are set for a failed step as well. It relies on prepare: a
    // step without a measure makes that fail, and no stage runs then.
    bool runStep(PreparedStep& prepared) {
      const std::string title = prepared.title();
      m_progress.send("Applying " + title);
      WorkflowStepResult& result = prepared.result;
      result.setStartedAt(filetypes::currentDateTime());
      MeasureContext context(*prepared.measure, prepared.step, result);
      // A model measure gets the model and an EnergyPlus measure the workspace; a reporting
      // measure is given neither here, as both have been let go of by the time it runs.
      if (prepared.type == MeasureType::ModelMeasure) {
        context.model = m_model ? &*m_model : nullptr;
      } else if (prepared.type == MeasureType::EnergyPlusMeasure) {
        context.workspace = m_workspace ? &*m_workspace : nullptr;
      }
      context.runDir = m_runDir;
      context.reportsDir = m_reportsDir;
      context.output = [this](const std::string& line) { m_log.log(Info, line, "vantora.measure"); };
      // Stays false when the measure throws, so an exception counts as a failed step.
      bool ok = false;
      try {
        ok = prepared.builtIn ? (*prepared.builtIn)(context) : m_scripts.run(context);
      } catch (const std::exception& e) {
        context.registerError(std::string("The measure stopped: ") + e.what());
      }
      // A false answer makes the step a failure whatever result the measure set. With a true one,
      // the measure's own result stays, such as not applicable, and Success is put in only where
      // it set none.
      if (!ok) {
        result.setStepResult(StepResult::Fail);
      } else if (!result.stepResult()) {
        result.setStepResult(StepResult::Success);
      }
      result.setCompletedAt(filetypes::currentDateTime());
      prepared.hasResult = true;
      logResult(title, result);
      m_progress.send("Applied " + title);
      return ok;
    }

    // Everything the measure registered, so that a run's log tells what
    // out.vtw keeps of the step.
    void logResult(const std::string& title, const WorkflowStepResult& result) {
      const RunLog::Batch batch(m_log);
      if (const auto initial = result.initialCondition()) {
        m_log.info(title + ": initial condition: " + *initial);
      }
      for (const auto& text : result.stepInfo()) {
        m_log.info(title + ": " + text);
      }
      for (const auto& text : result.stepWarnings()) {
        m_log.warn(title + ": " + text);
      }
      for (const auto& text : result.stepErrors()) {
        m_log.error(title + ": " + text);
      }
      if (const auto final = result.finalCondition()) {
        m_log.info(title + ": final condition: " + *final);
      }
      for (const auto& value : result.stepValues()) {
        m_log.info(title + ": value " + valueText(value));
      }
      if (result.stepResult() && *result.stepResult() == StepResult::NA) {
        m_log.info(title + ": not applicable");
      }
    }

    // For a measures-only run, where nothing else happens while the model is saved.
    bool writeChangedModel() {
      const auto error = saveChangedModel();
      if (error) {
        m_log.error(*error);
      }
      return !error;
    }

    // Why run/in.vtm could not be written, or empty.
    std::optional<std::string> saveChangedModel() const {
      // Answers the message and does not log it: this may run on a thread of its own, and the
      // caller logs once the answer is in.
      std::string error;
      // The run makes run/in.vtm anew each time: it need not wait for the disk.
      if (!saveVtmFile(*m_model, m_runDir / "in.vtm", &error, Durability::Unflushed)) {
        return "Cannot write " + toString(m_runDir / "in.vtm") + ": " + error;
      }
      return std::nullopt;
    }

    // Writing the model and translating it only read it, so they run side by
    // side; the translator's stage is announced once the model is written, as
    // if they had run one after the other.
    bool writeChangedModelWhileTranslating() {
      // If the translation throws, the future's destructor waits for the save to end, so the
      // writing thread does not outlive this call.
      auto saving = std::async(std::launch::async, [this] { return saveChangedModel(); });
      energyplus::ForwardTranslator translator;
      m_workspace.emplace(translator.translateModel(*m_model));
      // The translator goes at the end of this method, so its messages are kept for
      // reportTranslation, which logs them in the stage they belong to.
      m_translationWarnings = translator.warnings();
      m_translationErrors = translator.errors();
      if (const auto error = saving.get()) {
        m_log.error(*error);
        return false;
      }
      return true;
    }

    // Warnings are logged and let pass; a single error fails the stage, and with it the run before
    // any input goes to the engine. It touches only the kept messages, so it can run while
    // writeInput works on the workspace.
    bool reportTranslation() {
      const RunLog::Batch batch(m_log);
      for (const auto& warning : m_translationWarnings) {
        m_log.warn(warning.logMessage());
      }
      for (const auto& error : m_translationErrors) {
        m_log.error(error.logMessage());
      }
      return m_translationErrors.empty();
    }

    // Sees to it that run/in.idf is written. If execute started the writing early, get waits for
    // it and passes on whatever it threw; otherwise the EnergyPlus measures have just finished
    // with the workspace and it is written now.
    bool preprocess() {
      const std::optional<std::string> error =
        m_writingInput.valid() ? m_writingInput.get() : writeInput();
      // Nothing reads the model any more. It goes while the engine runs, not
      // while the input is printed, which keeps every core it can get.
      if (m_model) {
        // The store is held here before m_model is reset, so that the reset does not tear it down
        // on this thread. The error is looked at afterwards, so the model goes in either case.
        auto model = m_model->getImpl();
        m_model.reset();
        m_release.release(std::move(model));
      }
      if (error) {
        m_log.error(*error);
        return false;
      }
      return true;
    }

    // Writes run/in.idf and lets go of the workspace; why it could not be
    // written, or empty.
    std::optional<std::string> writeInput() {
      Workspace& workspace = *m_workspace;
      addReportOutputRequests(workspace);
      // With a weather file the input is left as it is. Without one, the answer is kept in a
      // member, because simulate asks for it when the workspace is already gone.
      if (!m_weatherFile) {
        m_inputHasDesignDays = runSizingPeriodsOnly(workspace);
      }
      std::string error;
      const bool written = writeFileAtomically(
        m_runDir / "in.idf",
        [&workspace](AtomicOutput& file) {
          // Printing a large input takes longer than writing it: it is
          // printed on a few threads while the written blocks go out.
          return printIdfInParallel(
            workspace, [&file](std::string_view block) { return file.write(block); }, blockFormattingThreads());
        },
        &error, Durability::Unflushed);
      // The engine reads in.idf; the workspace is done with.
      auto store = m_workspace->getImpl();
      // Done whether or not the writing succeeded; from here on m_workspace is empty, so this
      // method can run once for each translation.
      m_workspace.reset();
      m_release.release(std::move(store));
      if (!written) {
        return "Cannot write " + toString(m_runDir / "in.idf") + ": " + error;
      }
      return std::nullopt;
    }

    // Checks that there is something to simulate and an engine to do it, runs the engine in run/
    // and judges what it left. Each missing condition is logged and fails the stage.
    bool simulate() {
      // Said once the input is known: a measure may have added design days.
      if (!m_weatherFile) {
        if (!m_inputHasDesignDays) {
          m_log.error(nothingToSimulateMessage);
          return false;
        }
        m_log.warn("The workflow names no weather file; the engine runs the design days only.");
      }
      const char* named = std::getenv("ENERGYPLUS_EXE_PATH");
      // A variable set to an empty text counts as not set.
      if (!named || !*named) {
        m_log.error(noEngineMessage);
        return false;
      }
      const path engine = toPath(named);
      boost::system::error_code ec;
      // Both tests are needed: access with X_OK also succeeds for a folder that may be searched.
      if (!fs::is_regular_file(engine, ec) || ::access(engine.c_str(), X_OK) != 0) {
        m_log.error(noEngineMessage);
        m_log.error("ENERGYPLUS_EXE_PATH names " + toString(engine) + ", which is no executable file.");
        return false;
      }
      // With a weather file this becomes `-w FILE -d RUN RUN/in.idf`, without one `-d RUN
      // RUN/in.idf`. Each is an argument of its own, so a path with spaces stays whole.
      std::vector<std::string> arguments;
      if (m_weatherFile) {
        arguments.insert(arguments.end(), {"-w", m_weatherFile->string()});
      }
      arguments.insert(arguments.end(), {"-d", m_runDir.string(), (m_runDir / "in.idf").string()});
      m_log.info("Running " + toString(engine));
      const EngineOutcome outcome =
        runEngine(engine, arguments, m_runDir, [this](const std::string& line) { m_log.log(Info, line, "vantora.energyplus"); });
      // Comes before the outcome is judged, so that the engine's own severe and fatal lines are in
      // the log ahead of the sentence that says how it ended.
      reportEngineErrors();
      if (!outcome.started) {
        m_log.error("EnergyPlus could not be started: " + outcome.startError);
        return false;
      }
      // Looked at before the exit code, so that an engine ended by a signal is reported as that.
      if (outcome.signal != 0) {
        m_log.error("EnergyPlus was ended by signal " + std::to_string(outcome.signal) + ".");
        return false;
      }
      if (outcome.exitCode != 0) {
        m_log.error("EnergyPlus failed with exit code " + std::to_string(outcome.exitCode) + ".");
        return false;
      }
      // An exit code of 0 is not enough: the run fails unless the database is there and passes the
      // check.
      const path sql = m_runDir / "eplusout.sql";
      if (!fs::is_regular_file(sql, ec)) {
        m_log.error("EnergyPlus wrote no eplusout.sql.");
        return false;
      }
      std::string error;
      if (!checkSqlOutput(sql, error)) {
        m_log.error("EnergyPlus wrote a corrupt eplusout.sql: " + error);
        return false;
      }
      return true;
    }

    // Severe and fatal lines of eplusout.err become error records.
    void reportEngineErrors() {
      for (const auto& line : severeAndFatalLines(m_runDir / "eplusout.err")) {
        m_log.log(Error, line, "vantora.energyplus");
      }
    }

    // Copies the engine's table report into reports/. A missing table costs one report and is only
    // warned of, whereas a copy that cannot be written fails the run.
    bool postprocess() {
      const path table = m_runDir / "eplustbl.htm";
      const auto text = filetypes::readFile(table);
      if (!text) {
        m_log.warn("EnergyPlus wrote no eplustbl.htm; the EnergyPlus Results report is missing.");
        return true;
      }
      std::string error;
      if (!writeFileAtomically(m_reportsDir / "eplustbl.htm", *text, &error, Durability::Unflushed)) {
        m_log.error("Cannot write " + toString(m_reportsDir / "eplustbl.htm") + ": " + error);
        return false;
      }
      return true;
    }

    // Ends a run whose workflow was loaded. The order matters: results go onto the steps before
    // the workflow becomes text, a failed write of out.vtw still turns the outcome into a failure,
    // the closing record goes into the log before the log is saved, and the last progress line
    // comes when the files have been written, so whoever waits for it can read them.
    int finish(bool ok) {
      for (auto* steps : {&m_modelSteps, &m_energyPlusSteps, &m_reportingSteps, &m_untypedSteps}) {
        for (auto& prepared : *steps) {
          if (prepared.hasResult) {
            prepared.step.setResult(prepared.result);
          }
        }
      }
      m_workflow->setCompletedStatus(ok ? "Success" : "Fail");
      // Like everything else the run writes, out.vtw is made anew by the next
      // run: it need not wait for the disk.
      if (!writeFileAtomically(m_folder / "out.vtw", m_workflow->string(), nullptr, Durability::Unflushed)) {
        m_log.error("Cannot write " + toString(m_folder / "out.vtw") + ".");
        ok = false;
      }
      m_log.info(ok ? "The run completed." : "The run failed.");
      writeRunLog();
      m_progress.send(ok ? "Complete" : "Failure");
      return ok ? 0 : 1;
    }

    // Replaces the empty run.log that the clearing made with all the records so far. A failure to
    // write it is logged but does not change the exit code.
    void writeRunLog() {
      std::string error;
      if (!writeFileAtomically(m_runDir / "run.log", m_log.text(), &error, Durability::Unflushed)) {
        m_log.error("Cannot write " + toString(m_runDir / "run.log") + ": " + error);
      }
    }

    const RunOptions& m_options;
    RunLog m_log;
    ProgressChannel m_progress;
    const BuiltInMeasures& m_builtIns;
    const MeasureScriptRunner& m_scripts;
    // Empty until the workflow file has proved to be a regular file; from then on it holds the
    // folder's lock once that is taken.
    std::optional<WorkflowFolder> m_place;
    // Declared after m_place and so destroyed before it: the removal has ended when the folder is
    // let go, and the next run does not meet folders that are still being deleted.
    OldOutputs m_oldOutputs;
    path m_workflowFile;
    path m_folder;
    // Empty until the folder has been cleared; finishUnread goes by that.
    path m_runDir;
    path m_reportsDir;
    // Set at the very end of openWorkflow. The stages and finish dereference it without a test.
    std::optional<WorkflowJSON> m_workflow;
    // Holds the model from prepare to preprocess, which lets go of it before the engine starts.
    boost::optional<model::Model> m_model;
    // Lives from the translation to the end of writeInput. While m_writingInput is under way it
    // belongs to that thread.
    std::optional<Workspace> m_workspace;
    std::vector<LogMessage> m_translationWarnings;
    std::vector<LogMessage> m_translationErrors;
    BackgroundRelease m_release;
    // Valid only when execute started the writing early. Declared after m_release, so destroyed
    // before it: its destructor waits for the task, and the task hands the workspace to m_release.
    std::future<std::optional<std::string>> m_writingInput;
    // The resolved path, or empty when neither workflow nor model names a weather file, in which
    // case the engine runs the design days.
    std::optional<path> m_weatherFile;
    // Set with the input, which may be written on another thread: read once it is written.
    bool m_inputHasDesignDays = false;
    std::vector<PreparedStep> m_modelSteps;
    std::vector<PreparedStep> m_energyPlusSteps;
    std::vector<PreparedStep> m_reportingSteps;
    std::vector<PreparedStep> m_untypedSteps;
  };

  // Takes 1 to 65535 and nothing around the digits. "80x" stops before the end of the text, an
  // empty text or "-1" gives an error, and "65536" is caught by the range test because the number
  // is read into a wider type before it is narrowed.
  std::optional<unsigned short> parsePort(const std::string& text) {
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value == 0 || value > 65535) {
      return std::nullopt;
    }
    return static_cast<unsigned short>(value);
  }

}  // namespace

WorkflowRunner::WorkflowRunner(const BuiltInMeasures& builtIns, const MeasureScriptRunner& scripts)
  : m_builtIns(builtIns), m_scripts(scripts) {}

// All state of the run lives in the local Run, so one runner can be used for several runs. Its
// destructor joins the background threads, so old outputs are removed and large objects freed by
// the time this returns.
int WorkflowRunner::run(const RunOptions& options, std::ostream& out) const {
  Run run(options, out, m_builtIns, m_scripts);
  return run.execute();
}

bool isHelpOption(const std::string& arg) {
  return arg == "-h" || arg == "--help";
}

// `args` are those after `run`. Answers 2 for a command line that was not understood, 0 for help,
// and otherwise the exit code of the run. Nothing in the workflow's folder is touched before all
// the checks here have passed.
int runCommand(const std::vector<std::string>& args, bool verbose, const BuiltInMeasures& builtIns,
               std::ostream& out, std::ostream& err) {
  // Answers the exit code along with printing, so that each check can end with a single return.
  const auto usage = [&](const std::string& message) {
    err << "vantora run: " << message << "\n" << runUsage << "'vantora run --help' says more.\n";
    return 2;
  };
  RunOptions options;
  options.verbose = verbose;
  bool showStdout = false;
  std::optional<std::string> workflow;
  // Looked for before the arguments are read, so help is shown even beside arguments that would be
  // refused.
  if (std::any_of(args.begin(), args.end(), isHelpOption)) {
    out << runUsage << runHelp;
    return 0;
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "-s" || arg == "--socket") {
      // A port that is already set means the option was given twice, which is refused so that
      // neither value silently wins; -w does the same.
      if (!hasValue || options.port) {
        return usage("-s takes one port");
      }
      // Steps over the value, so that the loop does not take it for an option of its own.
      options.port = parsePort(args[++i]);
      if (!options.port) {
        return usage("'" + args[i] + "' is no port number");
      }
    } else if (arg == "--show-stdout") {
      showStdout = true;
    } else if (arg == "-m" || arg == "--measures-only") {
      options.measuresOnly = true;
    } else if (arg == "-w" || arg == "--workflow") {
      if (!hasValue || workflow) {
        return usage("-w takes one workflow file");
      }
      workflow = args[++i];
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else {
      return usage("unknown argument '" + arg + "'");
    }
  }
  // An empty name, as from an unset shell variable in quotes, is caught here too.
  if (!workflow || workflow->empty()) {
    return usage("no workflow given (-w)");
  }
  if (options.port && showStdout) {
    return usage("-s and --show-stdout exclude each other");
  }
  // Of -s and --show-stdout exactly one is needed, except with -m, which implies standard output:
  // there --show-stdout may be left out or given, and -s is refused below.
  if (!options.port && !showStdout && !options.measuresOnly) {
    return usage("say where progress goes: -s PORT or --show-stdout");
  }
  if (options.port && options.measuresOnly) {
    return usage("-m sends its progress to standard output; -s is not taken with it");
  }
  options.workflowFile = toPath(*workflow);
  const ScriptMeasureRunner scripts;
  return WorkflowRunner(builtIns, scripts).run(options, out);
}

}  // namespace vantora::cli
