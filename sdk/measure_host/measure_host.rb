# Runs one request on a Ruby measure in its own process:
#   ruby -I <bindings dir> <bindings dir>/measure_host.rb <request.json>
# It computes the measure's arguments, or runs it with the user's arguments,
# and writes the answer as JSON to the request's result_path. It exits 0
# whenever it wrote an answer, also one saying that the measure failed.

require 'json'

ruby_bindings = File.join(__dir__, 'ruby')
$LOAD_PATH.unshift(ruby_bindings) unless $LOAD_PATH.include?(ruby_bindings)
require 'roriruveru'

module MeasureHost
  MEASURE_BASES = {
    'ModelMeasure' => Roriruveru::Measure::ModelMeasure,
    'EnergyPlusMeasure' => Roriruveru::Measure::EnergyPlusMeasure,
    'ReportingMeasure' => Roriruveru::Measure::ReportingMeasure
  }.freeze

  # The request names a class the script does not define.
  class MeasureClassError < StandardError
  end

  module_function

  def describe(error)
    "#{error.class}: #{error.message}"
  end

  def write_answer(path, answer)
    temporary = "#{path}.partial"
    File.write(temporary, JSON.generate(answer), mode: 'w', encoding: 'UTF-8')
    File.rename(temporary, path)
  end

  def measure_class(request)
    script = request['script']
    raise ArgumentError, 'The request names no measure script.' if script.to_s.empty?
    raise ArgumentError, "The measure script '#{script}' does not exist." unless File.file?(script)

    load(script)
    name = request['class_name'].to_s
    klass = begin
      name.empty? ? nil : Object.const_get(name)
    rescue NameError
      nil
    end
    raise MeasureClassError, "The measure script '#{script}' defines no class named '#{name}'." unless klass.is_a?(Class)

    base = MEASURE_BASES[request['measure_type']]
    raise ArgumentError, "Unknown measure type '#{request['measure_type']}'." if base.nil?
    raise ArgumentError, "The class '#{name}' is no #{request['measure_type']}." unless klass <= base

    klass
  end

  # Has the server load the model and keep it, as [path, model]: a child
  # whose request names that file starts with it in memory, a copy of its own.
  def hold_model(path)
    @held = nil
    model = Roriruveru::Model.load(path)
    @held = [path, model] unless model.nil?
    !model.nil?
  rescue StandardError
    false
  end

  def load_model(path)
    return @held[1] if @held && @held[0] == path

    model = Roriruveru::Model.load(path)
    raise IOError, "The model '#{path}' could not be loaded." if model.nil?

    model
  end

  def load_workspace(path)
    workspace = Roriruveru::Workspace.load(path)
    raise IOError, "The input file '#{path}' could not be loaded." if workspace.nil?

    workspace
  end

  # What the measure's arguments(...) is called with: the loaded model or
  # workspace, an empty one without a path.
  def argument_source(request)
    case request['measure_type']
    when 'EnergyPlusMeasure'
      request['workspace_path'] ? load_workspace(request['workspace_path']) : Roriruveru::Workspace.new
    else
      request['model_path'] ? load_model(request['model_path']) : Roriruveru::Model.new
    end
  end

  def default_value(argument)
    case argument.typeName
    when 'Boolean' then argument.defaultValueAsBool
    when 'Double', 'Quantity' then argument.defaultValueAsDouble
    when 'Integer' then argument.defaultValueAsInteger
    else argument.defaultValueAsString
    end
  end

  def describe_argument(argument)
    entry = {
      'name' => argument.name,
      'display_name' => argument.displayName,
      'description' => argument.description.to_s,
      'units' => argument.units.to_s,
      'type' => argument.typeName,
      'required' => argument.required,
      'model_dependent' => argument.modelDependent,
      'choice_values' => argument.choiceValues.to_a,
      'choice_display_names' => argument.choiceValueDisplayNames.to_a
    }
    entry['default_value'] = default_value(argument) if argument.hasDefaultValue
    entry
  end

  # Older reporting measures take no model in arguments().
  def measure_arguments(measure, target)
    measure.method(:arguments).arity.zero? ? measure.arguments : measure.arguments(target)
  end

  def arguments_answer(request)
    measure = measure_class(request).new
    arguments = measure_arguments(measure, argument_source(request))
    { 'ok' => true, 'arguments' => arguments.map { |argument| describe_argument(argument) } }
  end

  # Sets the user's value on the measure's own argument; nil when the
  # argument's type takes it, else why not.
  def assign(argument, value)
    type = argument.typeName
    accepted = case value
               when true, false
                 type == 'Boolean' && argument.setValue(value)
               when Integer
                 (type == 'Integer' && argument.setValue(value)) ||
                   (%w[Double Quantity].include?(type) && argument.setValue(value.to_f))
               when Float
                 (%w[Double Quantity].include?(type) && argument.setValue(value)) ||
                   (type == 'Integer' && value == value.floor && argument.setValue(value.to_i))
               when String
                 type != 'Separator' && argument.setValue(value)
               else
                 false
               end
    accepted ? nil : "Argument '#{argument.name}' takes a #{type} value, not #{JSON.generate(value)}."
  end

  def user_arguments(arguments, given, runner)
    map = Roriruveru::Measure::VTArgumentMap.new
    problems = []
    arguments.each do |argument|
      map[argument.name] = argument
      if given.key?(argument.name) && !given[argument.name].nil?
        problem = assign(argument, given[argument.name])
        problems << problem if problem
      elsif argument.required && !argument.hasDefaultValue && argument.typeName != 'Separator'
        problems << "Required argument '#{argument.name}' has no value."
      end
    end
    (given.keys - map.keys).each do |name|
      runner.registerWarning("The measure has no argument named '#{name}'; its value was ignored.")
    end
    [map, problems]
  end

  def run_answer(request)
    runner = Roriruveru::Measure::MeasureRunner.new
    answer = { 'ok' => false, 'result' => 'Fail' }
    begin
      answer.merge!(run_measure(request, runner))
    rescue StandardError, ScriptError => e
      warn "#{e.class}: #{e.message}"
      warn e.backtrace.join("\n") if e.backtrace
      answer['error'] = describe(e)
    end
    answer.merge(
      'info' => runner.info, 'warnings' => runner.warnings, 'errors' => runner.errors,
      'initial_condition' => runner.initialCondition, 'final_condition' => runner.finalCondition,
      'values' => runner.values
    ) { |_key, ours, _runners| ours }
  end

  def run_measure(request, runner)
    measure = measure_class(request).new
    type = request['measure_type']
    target = case type
             when 'ModelMeasure'
               raise ArgumentError, 'The request names no model to run on.' unless request['model_path']

               load_model(request['model_path'])
             when 'EnergyPlusMeasure'
               raise ArgumentError, 'The request names no input file to run on.' unless request['workspace_path']

               load_workspace(request['workspace_path'])
             else
               prepare_report(request, runner)
             end
    arguments = measure_arguments(measure, target)
    map, problems = user_arguments(arguments, request['arguments'] || {}, runner)
    return { 'error' => "ArgumentError: #{problems.join(' ')}" } unless problems.empty?

    succeeded = type == 'ReportingMeasure' ? measure.run(runner, map) : measure.run(target, runner, map)
    return { 'error' => 'The measure reported failure without an error.' } if !succeeded && runner.errors.empty?
    return {} if !succeeded || !runner.errors.empty?
    return { 'ok' => true, 'result' => 'NA' } if runner.notApplicable

    return { 'ok' => true, 'result' => 'Success', 'unchanged' => true } unless save_output(request, type, target)

    { 'ok' => true, 'result' => 'Success' }
  end

  # A reporting measure reads the model and the engine's output and writes
  # its report into its run folder.
  def prepare_report(request, runner)
    model = request['model_path'] ? load_model(request['model_path']) : nil
    runner.lastModel = model
    runner.lastSqlFilePath = request['sql_path']
    if request['run_dir']
      runner.runDir = request['run_dir']
      Dir.chdir(request['run_dir'])
    end
    model
  end

  # Saves what the measure worked on; false when it is as it was loaded, and
  # the caller keeps its own (writing and reading back a large model costs
  # more than the measure).
  def save_output(request, type, target)
    path = case type
           when 'ModelMeasure' then request['output_model_path']
           when 'EnergyPlusMeasure' then request['output_workspace_path']
           end
    return true if path.nil? || path.empty?
    return false if target.unchangedSinceLoad

    raise IOError, "The changed model could not be saved to '#{path}'." unless target.save(path)

    true
  end

  def answer(request)
    case request['action']
    when 'arguments' then arguments_answer(request)
    when 'run' then run_answer(request)
    else raise ArgumentError, "Unknown action '#{request['action']}'."
    end
  rescue StandardError, ScriptError => e
    warn "#{e.class}: #{e.message}"
    { 'ok' => false, 'error' => describe(e) }
  end

  def main(argv)
    if argv.length != 1
      warn 'usage: measure_host.rb <request.json>'
      return 2
    end
    request = JSON.parse(File.read(argv[0], encoding: 'UTF-8'))
    result_path = request.is_a?(Hash) ? request['result_path'] : nil
    if result_path.to_s.empty?
      warn 'The request names no result_path.'
      return 2
    end
    write_answer(result_path, answer(request))
    0
  rescue StandardError => e
    warn "The request could not be answered: #{e.class}: #{e.message}"
    2
  end

  # With the bindings loaded once, answers each request in a child of its
  # own, forked from this process. The parent writes one line per request,
  # "<request.json>\t<working folder>\t<output file>", and reads "pid <n>"
  # once the child runs, then "exit <code>" or "signal <n>" once it ended.
  # The child leads a process group of its own, so the parent can end it and
  # what it started; its output goes to the output file. A line
  # "hold\t<model file>" has the server load that model and keep it for the
  # requests that name it; it answers "held" or "not held".
  def serve(input, output)
    end_with_host # loads what the children need for it, once
    warm_up
    output.sync = true
    output.puts 'ready'
    input.each_line do |line|
      request_path, working_dir, output_path = line.chomp.split("\t", -1)
      if request_path == 'hold' && output_path.nil? && !working_dir.nil?
        output.puts(hold_model(working_dir) ? 'held' : 'not held')
        next
      end
      if output_path.nil?
        output.puts 'refused'
        next
      end
      pid = fork { exit!(served_child(request_path, working_dir, output_path)) }
      begin
        Process.setpgid(pid, pid)
      rescue SystemCallError
        nil # the child set it already, or has ended
      end
      output.puts "pid #{pid}"
      _, status = Process.wait2(pid)
      output.puts(status.signaled? ? "signal #{status.termsig}" : "exit #{status.exitstatus}")
    end
    0
  end

  # The SDK's first model, workspace and model file cost a fifth of a second
  # each time; made once here, every forked child starts with them done.
  def warm_up
    require 'tmpdir'
    Roriruveru::Workspace.new
    model = Roriruveru::Model.new
    Dir.mktmpdir do |folder|
      path = File.join(folder, 'warm.vtm')
      Roriruveru::Model.load(path) if model.save(path)
    end
  end

  # prctl(PR_SET_PDEATHSIG, SIGKILL): a child never outlives the host.
  def end_with_host
    require 'fiddle'
    prctl = Fiddle::Function.new(Fiddle.dlopen(nil)['prctl'], [Fiddle::TYPE_INT, Fiddle::TYPE_LONG], Fiddle::TYPE_INT)
    prctl.call(1, 9)
  rescue StandardError, LoadError
    nil
  end

  def served_child(request_path, working_dir, output_path)
    Process.setpgid(0, 0)
    end_with_host
    log = File.open(output_path, 'w')
    $stdout.reopen(log)
    $stderr.reopen(log)
    $stdin.reopen(File::NULL)
    $stdout.sync = true
    $stderr.sync = true
    Dir.chdir(working_dir)
    main([request_path])
  rescue StandardError => e
    warn "The request could not be answered: #{e.class}: #{e.message}"
    2
  end
end

if ARGV == ['--serve']
  exit(MeasureHost.serve($stdin, $stdout))
else
  exit(MeasureHost.main(ARGV))
end
