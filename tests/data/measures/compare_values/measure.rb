# Compares what the model hands out, object types, models, objects, times
# and dates, the way a script does: with == and as Hash keys. Reports each
# comparison that holds, and each that does not, or raises, as an error.
class CompareValues < Vantora::Measure::ModelMeasure
  def name
    'Compare Values'
  end

  def run(model, runner, user_arguments)
    super(model, runner, user_arguments)
    first = Vantora::Space.new(model)
    second = Vantora::Space.new(model)
    space = Vantora::IddObjectType.new('VT:Space')
    six = Vantora::Time.new(0, 6, 0, 0)
    checks = [
      ['the types of two spaces', -> { first.iddObjectType == second.iddObjectType }],
      ['a type and the one of its name', -> { first.iddObjectType == Vantora::IddObjectType.new('VT:Space') }],
      ["a type and its class's", -> { Vantora::Space.iddObjectType == space }],
      ['types that differ', -> { first.iddObjectType != Vantora::IddObjectType.new('VT:Lights:Definition') }],
      ['a type and none', -> { space != nil }],
      ['a type as a key', -> { { first.iddObjectType => 'spaces' }[space] == 'spaces' }],
      ["an object's model", -> { first.model == model }],
      ['a model as a key', -> { { model => 'model' }[second.model] == 'model' }],
      ['an object as a key', -> { { first => 'first' }[model.getSpaceByName(first.nameString)] == 'first' }],
      ['a time as a key', -> { { six => 'six' }[Vantora::Time.new(0, 6, 0, 0)] == 'six' }],
      ['a date as a key', -> { { Vantora::Date.new(1, 31, 2024) => 'end' }[Vantora::Date.new('January', 31, 2024)] == 'end' }]
    ]
    checks.each do |label, check|
      if check.call
        runner.registerInfo(label)
      else
        runner.registerError("#{label}: does not hold")
      end
    rescue StandardError => e
      runner.registerError("#{label}: #{e.class}: #{e.message}")
    end
    runner.errors.empty?
  end
end

CompareValues.new.registerWithApplication
